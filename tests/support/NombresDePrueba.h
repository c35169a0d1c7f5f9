#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The names that ctest lists for the cases of a parameterised test, so that the list reads as
// what each case covers: the engine, or the case's own name. Every INSTANTIATE_TEST_SUITE_P
// names its cases through one of these.

enum class MotorDePrueba { Sqlite, Postgres };

// "Sqlite" or "Postgres".
std::string NombreDeMotor(const testing::TestParamInfo<MotorDePrueba> &info);

// A text made a test name: letters and digits kept, every other character "_".
std::string NombreDePrueba(std::string_view texto);

// The name of a case that has a `nombre` member, or that is a text itself (a file name, say).
struct NombreDeCaso
{
    template <class T> std::string operator()(const testing::TestParamInfo<T> &info) const
    {
        if constexpr (requires { info.param.nombre; })
            return NombreDePrueba(info.param.nombre);
        else
            return NombreDePrueba(info.param);
    }
};
