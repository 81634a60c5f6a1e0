#pragma once

namespace engine {

/// The root of a family of messages whose handlers also receive the subclasses. A message outside any family needs no
/// base: it is a plain record, and reaches the handlers of exactly its type.
struct Message {
    Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;
    virtual ~Message() = default;
};

}
