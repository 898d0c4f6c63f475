// Everything that content needs to model, paint and place a thing.
#pragma once

#include "content/kit/canvas.h"
#include "content/kit/lettering.h"
#include "content/kit/materials.h"
#include "content/kit/outline.h"
#include "content/kit/palette.h"
#include "content/kit/placing.h"
#include "content/kit/primitives.h"
#include "content/kit/shape.h"
