#pragma once
// ContentError: an authoring problem in a content file, with the file and the field it is about.
// The content loader records one per problem and goes on; `cardgame validate` prints them all.
#include <string>

#include "platform/error.h"

namespace cg {

class ContentError : public GameError {
  public:
    ContentError(std::string file, std::string field, std::string message)
        : GameError(format(file, field, message)),
          file_(std::move(file)),
          field_(std::move(field)),
          message_(std::move(message)) {}

    const std::string& file() const {
        return file_;
    }  // as shown to the user, e.g. "content/Prefabs/Floor.json"
    const std::string& field() const {
        return field_;
    }  // may be empty, e.g. "Abilities/Attack: Attack.damage"
    const std::string& message() const { return message_; }

  private:
    static std::string format(const std::string& file, const std::string& field, const std::string& message) {
        return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
    }
    std::string file_;
    std::string field_;
    std::string message_;
};

}  // namespace cg
