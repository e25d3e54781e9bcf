// The report file of a catalog build: message texts of the catalog "QAXCatalogBatchBuilder_msg"
// written one after the other as UTF-8, with nothing added between them. Every text written
// also becomes the build's current message (the caller's buffer), so that the text of a failing
// step stays there for the caller. The texts are gathered and written in large pieces: whoever
// writes to the same file between them calls Flush first, and the report flushes when it ends.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QAXString.h"
#include "QAXUnicodeString.h"

// The name of the builder's message catalog, "QAXCatalogBatchBuilder_msg".
const QAXString& QAXCatalogBuildMessages();

class QAXCatalogBuildReport {
public:
  // iMessage may be null (no current message kept); the report file stays the caller's.
  QAXCatalogBuildReport(unsigned int iReportFd, QAXUnicodeString* iMessage);
  ~QAXCatalogBuildReport();
  QAXCatalogBuildReport(const QAXCatalogBuildReport&) = delete;
  QAXCatalogBuildReport& operator=(const QAXCatalogBuildReport&) = delete;

  // The text of the key with its parameters /p1, /p2 ... in order (empty when the key is
  // missing).
  static QAXUnicodeString Message(const char* iKey,
                                  std::initializer_list<QAXUnicodeString> iParams = {});

  // The text of one key, read from the catalog once and then given its parameters at each use,
  // as Message would: for the lines written on every row of a build.
  class Text {
  public:
    explicit Text(const char* iKey) : _key(iKey) {}
    QAXUnicodeString With(std::initializer_list<QAXUnicodeString> iParams);
    // Writes iBefore followed by the text with its parameters, as one text, without making a
    // string of it.
    void WriteTo(QAXCatalogBuildReport& ioReport, std::u16string_view iBefore,
                 std::initializer_list<QAXUnicodeString> iParams);
    // As WriteTo, with iPlainBefore plain ASCII (no null character) before the text.
    void WriteAfter(QAXCatalogBuildReport& ioReport, std::string_view iPlainBefore,
                    std::initializer_list<QAXUnicodeString> iParams);

  private:
    // Whether the text is cut for that many parameters (cut at its first use with them).
    bool Prepare(std::initializer_list<QAXUnicodeString> iParams);
    // The text made with marks in place of the parameters, cut at the marks.
    static bool Cut(const std::u16string& iMarked, char16_t iMark, int iCount,
                    std::vector<std::u16string>& oPieces, std::vector<int>& oOrder);
    QAXUnicodeString Join(std::initializer_list<QAXUnicodeString> iParams) const;
    // Writes the text as WriteTo would (after iPlainBefore and iBefore), made in place, when the
    // pieces, iBefore and the parameters are plain and it fits in the report's pending bytes; false
    // (nothing written) otherwise.
    bool PutPlain(QAXCatalogBuildReport& ioReport, std::string_view iPlainBefore,
                  std::u16string_view iBefore,
                  std::initializer_list<QAXUnicodeString> iParams) const;

    const char* _key;
    int _params = -1; // the number of parameters the pieces were cut for; -1: not cut yet
    bool _cut = false;
    std::vector<std::u16string> _pieces; // the texts around the parameters
    std::vector<int> _order;             // the parameter after each piece but the last
    bool _plain = false;                 // every piece is plain ASCII: _narrow holds them
    std::vector<std::string> _narrow;
  };

  // Makes the text the current message and writes it.
  void Write(const QAXUnicodeString& iText);
  void Write(QAXUnicodeString&& iText);
  void WriteKey(const char* iKey, std::initializer_list<QAXUnicodeString> iParams = {});
  void WriteKey(Text& ioText, std::initializer_list<QAXUnicodeString> iParams) {
    ioText.WriteTo(*this, {}, iParams);
  }
  // Makes the pieces, one after the other, the current message and writes them.
  void WritePieces(std::initializer_list<std::u16string_view> iPieces);
  // As WritePieces with iHead, iText and iTail, where iHead and iTail are plain ASCII (no null
  // character): a line of every row, made in place.
  void WriteLine(std::string_view iHead, std::u16string_view iText, std::string_view iTail);
  // Makes the key's text the current message without writing it (a failing step).
  void Fail(const char* iKey, std::initializer_list<QAXUnicodeString> iParams = {});

  // Writes the text as WriteTo would, in its place among the report's texts, without making it
  // the current message.
  void Append(const QAXUnicodeString& iText) { Put(iText.Units()); }
  // Writes out what the report gathered; the current message is then in the caller's buffer.
  void Flush();

  // Writes a text to a report file as it stands.
  static void WriteTo(unsigned int iReportFd, const QAXUnicodeString& iText);

private:
  // Adds the text as WriteTo would write it.
  void Put(std::u16string_view iText);
  // A text that is not plain ASCII, converted, and added as it is.
  void PutConverted(std::u16string_view iText);
  // The text being made, then written by EndText as Write would.
  std::u16string& StartText();
  void EndText();
  // Writes iText narrowed at oOut; whether it is plain ASCII without a null character (the
  // units narrowed are then its UTF-8).
  static bool Narrow(char* oOut, std::u16string_view iText);
  // Makes the iSize bytes made at the end of the pending ones part of them and the current
  // message.
  void KeepInPending(std::size_t iSize);
  // The caller's buffer gets the current message at the end of the report's writes (no one reads
  // it while the build runs), not a string made per line.
  void KeepMessage();

  unsigned int _fd;
  QAXUnicodeString* _message;
  std::u16string _last;      // the last text written
  bool _lastPending = false; // _last is the current message, not yet in the caller's buffer
  // The current message is rather the _lastSize pending bytes from _lastAt on (until the next
  // Flush).
  bool _lastInPending = false;
  std::size_t _lastAt = 0;
  std::size_t _lastSize = 0;
  static constexpr std::size_t kPiece = std::size_t(1) << 16;
  std::string _utf8;
  std::unique_ptr<char[]> _pending; // kPiece bytes: the texts not written yet
  std::size_t _used = 0;
};
