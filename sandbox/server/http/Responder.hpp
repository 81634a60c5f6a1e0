#pragma once

#include "sandbox/server/http/Request.hpp"

#include <memory>

namespace sandbox {

/// The way back to whoever sent a request. Once it has closed, its operations do nothing.
class Responder {
public:
    virtual ~Responder() = default;

    /// False once the answer has ended or the other side has gone.
    virtual bool isOpen() const = 0;

    virtual void begin(int statusCode, engine::HttpHeaders headers) = 0;
    virtual void write(std::string bytes) = 0;
    virtual void end() = 0;

    /// Breaks the connection, so that the other side sees a transport failure.
    virtual void abort() = 0;

    void send(Reply reply)
    {
        begin(reply.status, std::move(reply.headers));
        write(std::move(reply.body));
        end();
    }
};

using ResponderPtr = std::shared_ptr<Responder>;

}
