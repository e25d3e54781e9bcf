// Feature modeler and document store.
