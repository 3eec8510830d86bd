#pragma once
// The error texts of the archive record and its text format. Messages that show a text are
// followed by it (see each comment).
#include <string_view>

namespace cg::archive_messages {

inline constexpr std::string_view kMustBeginWithBrace = "必须以{开头";
inline constexpr std::string_view kMustEndWithBrace = "必须以}结尾";
// + the rest of the text
inline constexpr std::string_view kNoTerminator = "你这json不对啊，没有,}]    json=";
// kMissing + the missing character + kMissingJson + the rest of the text. Used for an unclosed
// quote, record or sequence, and for a missing ':' or ','.
inline constexpr std::string_view kMissing = "没有";
inline constexpr std::string_view kMissingJson = " ,json=  ";
// kMissing + kValue + kMissingJson + the rest of the text: a value position holds no value.
inline constexpr std::string_view kValue = "值";
// + the key
inline constexpr std::string_view kRepeatedKey = "重复的key  key=";
// + the depth limit + kTooDeepEnd
inline constexpr std::string_view kTooDeep = "嵌套超过";
inline constexpr std::string_view kTooDeepEnd = "层";
// + the rest of the text: a value text holds more than one value
inline constexpr std::string_view kExtraText = "多余的字符 ,json=  ";
// + the rest of the text: white space outside a quoted text (the format has none)
inline constexpr std::string_view kWhiteSpace = "不能有空白字符 ,json=  ";

inline constexpr std::string_view kNull = "为什么这里有null?";
inline constexpr std::string_view kEnum = "不支持枚举";
// + the text
inline constexpr std::string_view kForbiddenChar = "暂不支持string含有, {}[]\",  string=";
// + the key
inline constexpr std::string_view kForbiddenKeyChar = "暂不支持key含有{}[]\",  key=";
// + the kind's name
inline constexpr std::string_view kUnsupportedKind = "引用类型只能是Archive、List、数组和string类型 ,类型是";
// + the kind's name
inline constexpr std::string_view kUnknownType = "不知道怎么办  type= ";
// kCannotConvert + the target kind + kCannotConvertValue + the value's text or kind
inline constexpr std::string_view kCannotConvert = "不能转换成";
inline constexpr std::string_view kCannotConvertValue = "  value=";

}  // namespace cg::archive_messages
