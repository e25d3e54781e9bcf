// What a document holds beyond its lifecycle: kept by the document, made and read by the
// content driver (the feature modeler). The document only destroys it.
#pragma once

class QAXDocContent {
public:
  QAXDocContent() = default;
  QAXDocContent(const QAXDocContent&) = delete;
  QAXDocContent& operator=(const QAXDocContent&) = delete;
  virtual ~QAXDocContent() = default;
};
