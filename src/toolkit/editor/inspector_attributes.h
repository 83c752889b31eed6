/*
 * Small value classes that carry inspector hints as data: constructors take the arguments and
 * const getters hand them back, with no setters. ReflectionUtils::AttributesOf finds them in a
 * list of std::any by exact type, so a class added here must be copyable, and one derived from
 * another is not found under its base. Members of a component are named by plain strings that
 * nothing here checks, so renaming such a member means changing the string too.
 */
#pragma once

#include <string>
#include <utility>

namespace CorbelEngine::Attributes {

// Declarations a component attaches to its fields or its type (TypeBuilder::Attribute) for the
// toolkit's inspector to group, explain, hide or decorate them. They only hold their arguments.

enum class InspectorButtonLocations { Top, Right, Bottom, Left };
enum class MessageTypes { Info, Warning, Error };
enum class PopupValueTypes { String, PlayerPref, Method };
enum class MemberTypes { Field, Property, Method };

// The documentation that the toolkit's header links to; a setting, not part of the code's meaning.
inline constexpr const char* kOnlineDocUrl = "https://docs.tumbleyard.test/toolkit";

class AccordionAttribute {
 public:
  explicit AccordionAttribute(std::string title) : title_(std::move(title)) {}
  const std::string& Title() const { return title_; }

 private:
  std::string title_;
};

// Takes no arguments: an instance starts with its own copy of kOnlineDocUrl, which lets the getter
// return a reference to a string.
class CorbelHeaderAttribute {
 public:
  const std::string& OnlineDocUrl() const { return onlineDocUrl_; }

 private:
  std::string onlineDocUrl_ = kOnlineDocUrl;
};

class InspectorButtonAttribute {
 public:
  // The name is copied first and moved second. Members are initialised in the order they are
  // declared, so methodName_ has to stay above label_, or it would copy a string already moved
  // from. With "Reset" both getters return "Reset".
  explicit InspectorButtonAttribute(std::string method,
                                    InspectorButtonLocations location = InspectorButtonLocations::Bottom)
      : methodName_(method), label_(std::move(method)), location_(location) {}
  const std::string& MethodName() const { return methodName_; }
  const std::string& Label() const { return label_; }
  InspectorButtonLocations Location() const { return location_; }

 private:
  std::string methodName_;
  std::string label_;
  InspectorButtonLocations location_;
};

class MessageAttribute {
 public:
  MessageAttribute(std::string message, MessageTypes messageType)
      : message_(std::move(message)), messageType_(messageType) {}
  const std::string& Message() const { return message_; }
  MessageTypes MessageType() const { return messageType_; }

 private:
  std::string message_;
  MessageTypes messageType_;
};

class MinMaxRangeAttribute {
 public:
  // The upper limit arrives as a function name rather than a number, so it can't be checked
  // against minLimit here.
  MinMaxRangeAttribute(float minLimit, std::string maxLimitGetterFunction)
      : minLimit_(minLimit), maxLimitGetterFunction_(std::move(maxLimitGetterFunction)) {}
  float MinLimit() const { return minLimit_; }
  const std::string& MaxLimitGetterFunction() const { return maxLimitGetterFunction_; }
  bool IsDynamic() const { return isDynamic_; }

 private:
  float minLimit_;
  std::string maxLimitGetterFunction_;
  bool isDynamic_ = true;
};

// Marks a type whose inspector the toolkit draws.
class OverrideInspectorAttribute {};

class PopupAttribute {
 public:
  PopupAttribute(std::string values, PopupValueTypes valueType, bool enableSearch = false)
      : values_(std::move(values)), valueType_(valueType), enableSearch_(enableSearch) {}
  const std::string& Values() const { return values_; }
  PopupValueTypes ValueType() const { return valueType_; }
  bool EnableSearch() const { return enableSearch_; }
  char Separator() const { return separator_; }

 private:
  std::string values_;
  PopupValueTypes valueType_;
  bool enableSearch_;
  // Fixed at a comma. The values stay one string here, "a,b" is returned as "a,b", and splitting
  // is left to whoever reads Values() and Separator().
  char separator_ = ',';
};

class VisibleIfAttribute {
 public:
  // Holds the condition unevaluated: the member's name, its kind, and whether the result is to be
  // turned round.
  VisibleIfAttribute(std::string memberName, MemberTypes memberType, bool negate = false)
      : memberName_(std::move(memberName)), memberType_(memberType), negate_(negate) {}
  const std::string& MemberName() const { return memberName_; }
  MemberTypes MemberType() const { return memberType_; }
  bool Negate() const { return negate_; }

 private:
  std::string memberName_;
  MemberTypes memberType_;
  bool negate_;
};

// Empty lines above a field in the inspector.
class SpaceAttribute {
 public:
  explicit SpaceAttribute(float height) : height_(height) {}
  float Height() const { return height_; }

 private:
  float height_;
};

}  // namespace CorbelEngine::Attributes
