// Linked into the test programs of a cross build, which are linked static.
// GoogleTest can stream results to a socket (--gtest_stream_result_to, which
// the suite never uses) and so calls getaddrinfo; from a static glibc that
// makes the linker warn, for every program, that the lookup needs glibc's
// shared libraries at run time. These stand-ins take its place and fail.
#include <netdb.h>

extern "C" int getaddrinfo(const char * /*node*/, const char * /*service*/,
                           const addrinfo * /*hints*/, addrinfo **result)
{
    *result = nullptr;
    return EAI_FAIL;
}

extern "C" void freeaddrinfo(addrinfo * /*list*/)
{
}
