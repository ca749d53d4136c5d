#pragma once
// Something with an open and a closed look, closed by the item whose settle fills it.
namespace Games::Common {

class ICloseable {
public:
    virtual ~ICloseable() = default;
    virtual bool IsClosed() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Games::Common
