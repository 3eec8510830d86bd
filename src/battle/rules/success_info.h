#pragma once
// SuccessInfo: the answer of a rule that may refuse a player action: whether it succeeded and,
// when not, the message to show. Derived answers list each condition separately and work out
// IsSuccess and Message from them.
#include <string>

namespace cg {

struct SuccessInfo {
    bool isSuccess = false;
    std::string message;

    SuccessInfo() = default;
    SuccessInfo(const SuccessInfo&) = default;
    SuccessInfo& operator=(const SuccessInfo&) = default;
    virtual ~SuccessInfo() = default;

    virtual bool IsSuccess() const { return isSuccess; }
    virtual void setIsSuccess(bool value) { isSuccess = value; }
    virtual std::string Message() const { return message; }
    virtual void setMessage(std::string value) { message = std::move(value); }

    // Copies isSuccess and message.
    void setValue(const SuccessInfo& other) {
        isSuccess = other.isSuccess;
        message = other.message;
    }
    explicit operator bool() const { return IsSuccess(); }

    // When not successful: an error carrying Message / Message shown to the player.
    void throwExceptionIfFail() const;
    void hintPlayerIfFail() const;
};

}  // namespace cg
