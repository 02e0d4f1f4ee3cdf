// The system's hidraw nodes: found through hidapi, opened as HidrawConnection.
// hidapi keeps state of its own for the whole process (its start, and one
// error text that every failing call frees and replaces), so every call into
// it is made under one lock: the transport may be used from any thread.
#ifndef LUMTAR_HIDAPI_TRANSPORT_H
#define LUMTAR_HIDAPI_TRANSPORT_H

#include "sdk/hid/HidTransport.h"

namespace lumtar {

class HidapiTransport : public HidTransport {
public:
    HidapiTransport();
    ~HidapiTransport() override;

    bool owns(const std::string& osPath) const override;
    std::vector<HidEndpoint> enumerate() override;
    std::unique_ptr<HidConnection> open(const HidEndpoint& endpoint, int* errorNumber) override;

    // "V1.02" from a USB release number 0x0102.
    static std::string versionText(unsigned short releaseNumber);

private:
    bool m_ready = false;
};

} // namespace lumtar

#endif
