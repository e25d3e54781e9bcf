// The description of one attribute of a knowledge type or instance: its type, its name, the name
// shown for it, whether it is visible and a comment. A plain value: copies share the type, which
// the description holds with one reference. Whoever makes one owns it.
#pragma once

#include "QAXIType.h"
#include "QAXUnicodeString.h"

class QAXAttributeInfos {
public:
  // iType may be null (an attribute of unknown type); the two flags before iVisible are kept and
  // have no effect in the platform.
  QAXAttributeInfos(QAXIType* iType, const QAXUnicodeString& iName,
                    const QAXUnicodeString& iShownName, bool iFlag1, bool iFlag2, bool iVisible,
                    const QAXUnicodeString& iComment);
  QAXAttributeInfos(const QAXAttributeInfos& iOther) = default;
  QAXAttributeInfos& operator=(const QAXAttributeInfos& iOther) = default;
  ~QAXAttributeInfos() = default;

  // The type with one reference; null when none.
  QAXIType* GetType() const;
  const QAXUnicodeString& GetName() const { return _name; }
  const QAXUnicodeString& GetShownName() const { return _shownName; }
  bool GetFlag1() const { return _flag1; }
  bool GetFlag2() const { return _flag2; }
  bool IsVisible() const { return _visible; }
  const QAXUnicodeString& GetComment() const { return _comment; }

private:
  QAXIType_var _type;
  QAXUnicodeString _name;
  QAXUnicodeString _shownName;
  bool _flag1;
  bool _flag2;
  bool _visible;
  QAXUnicodeString _comment;
};
