// The park folder's start-time registrations.
#include "park/park_install.h"

#include "park/finance.h"
#include "park/news.h"
#include "park/park_reset.h"
#include "park/research.h"

// Runs the four park installers in turn; each one registers its own module's entries.
void InstallPark() {
    InstallFinance();
    InstallNews();
    InstallResearch();
    InstallParkReset();
}
