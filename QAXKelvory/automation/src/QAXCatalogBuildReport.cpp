#include "QAXCatalogBuildReport.h"

#include "QAXFile.h"
#include "QAXMsgCatalog.h"

QAXCatalogBuildReport::QAXCatalogBuildReport(unsigned int iReportFd, QAXUnicodeString* iMessage)
    : _fd(iReportFd), _message(iMessage) {}

QAXUnicodeString QAXCatalogBuildReport::Message(const char* iKey,
                                                std::initializer_list<QAXUnicodeString> iParams) {
  return QAXMsgCatalog::BuildMessage(QAXCatalogBuildMessages(), QAXString(iKey),
                                     iParams.size() ? iParams.begin() : nullptr,
                                     (int)iParams.size(), QAXUnicodeString());
}

void QAXCatalogBuildReport::WriteTo(unsigned int iReportFd, const QAXUnicodeString& iText) {
  const std::string text = iText.ToUTF8();
  QAXFWrite(iReportFd, text.data(), (int)text.size());
}

void QAXCatalogBuildReport::Write(const QAXUnicodeString& iText) {
  if (_message)
    *_message = iText;
  WriteTo(_fd, iText);
}

void QAXCatalogBuildReport::WriteKey(const char* iKey,
                                     std::initializer_list<QAXUnicodeString> iParams) {
  Write(Message(iKey, iParams));
}

void QAXCatalogBuildReport::Fail(const char* iKey,
                                 std::initializer_list<QAXUnicodeString> iParams) {
  if (_message)
    *_message = Message(iKey, iParams);
}
