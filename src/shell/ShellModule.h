// The shell module's entry point: the interface language of the run, the panel components that
// layouts attach by name ("components": ["MsgPanel"]) and the start-up notice of a restored
// profile. main calls it once, before any layout is loaded.
#pragma once

namespace mc {

void registerShellModule();

}  // namespace mc
