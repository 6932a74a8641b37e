#pragma once
// The resources compiled into the program: the bundled draw histories and the images.

namespace mirelk {

// Registers the compiled-in resources. The resource data sits in a static library,
// whose registration the linker would drop unless something refers to it, so the
// window code calls this before it reads a resource. Calling it again does nothing.
void InitResources();

// The real draw history shipped with the program, written to the data directory on
// first start.
inline constexpr const char* kBundledHistoryResource = ":/data/his.xml";
// The same for 大乐透: "dlt.xml", 2,950 draws from 07001 to 26132.
inline constexpr const char* kBundledDltHistoryResource = ":/data/dlt.xml";

}  // namespace mirelk
