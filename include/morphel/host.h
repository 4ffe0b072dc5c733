#pragma once
// The host object model in one include.

#include "morphel/host/dialogs.h"
#include "morphel/host/errors.h"
#include "morphel/host/form.h"
#include "morphel/host/names.h"
#include "morphel/host/object.h"
#include "morphel/host/property_bag.h"
#include "morphel/host/result.h"
#include "morphel/host/screen.h"
#include "morphel/host/settings_store.h"
#include "morphel/host/site.h"
#include "morphel/host/step.h"
#include "morphel/host/variant.h"
