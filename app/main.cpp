// The one global application object.
#include "app/patch_name_app.h"

wxIMPLEMENT_APP(CPatchNameApp);
