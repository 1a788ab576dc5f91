#pragma once

// Asks the login manager over the system bus for a restart, letting it ask
// the user for permission. Only the starter's executable links this.
void requestLoginManagerReboot();
