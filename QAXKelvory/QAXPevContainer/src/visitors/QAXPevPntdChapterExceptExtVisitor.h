// Base of the chapter visitors that refuse sub-chapters stored outside a given document.
#pragma once

#include "QAXPevPntdChapterVisitor.h"

class ExportedByQAXKelvory QAXPevPntdChapterExceptExtVisitor : public QAXPevPntdChapterVisitor {
public:
  QAXPevPntdChapterExceptExtVisitor() = default;
  QAXPevPntdChapterExceptExtVisitor(const QAXPevPntdChapterExceptExtVisitor&) = default;
  QAXPevPntdChapterExceptExtVisitor& operator=(const QAXPevPntdChapterExceptExtVisitor&) = default;
  ~QAXPevPntdChapterExceptExtVisitor() override = default;
};
