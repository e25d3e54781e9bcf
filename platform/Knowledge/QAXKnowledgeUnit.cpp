// Knowledge parameters, expressions and design tables.
