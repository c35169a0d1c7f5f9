#include "NombresDePrueba.h"

#include <cctype>

std::string NombreDeMotor(const testing::TestParamInfo<MotorDePrueba> &info)
{
    return info.param == MotorDePrueba::Sqlite ? "Sqlite" : "Postgres";
}

std::string NombreDePrueba(std::string_view texto)
{
    std::string nombre(texto);
    for (char &c : nombre)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return nombre;
}
