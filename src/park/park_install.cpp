// The park folder's start-time registrations.
#include "park/park_install.h"

#include "park/finance.h"
#include "park/news.h"

void InstallPark() {
    InstallFinance();
    InstallNews();
}
