#pragma once
// The test programs': the windows' header with the test framework, which nearly every test
// source includes, and the temporary folders the tests work in.
#include "tmox_pch_ventanas.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
