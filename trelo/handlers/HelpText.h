#pragma once
// Trelo's help: how to use the program, as HTML for the help window.

namespace trelo {

const char* treloHelpText();

}  // namespace trelo
