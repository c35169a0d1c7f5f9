/*
 * Points TMOX_REGISTRO at an ini file in the object's own folder and sets the decimal and
 * thousands marks; the destructor puts the earlier values back.
 */
#include "PuestoDePrueba.h"

#include "DatosGenerales.h"
#include "Registro.h"

PuestoDePrueba::PuestoDePrueba(const QString &decimal, const QString &miles)
    : m_anterior(qgetenv("TMOX_REGISTRO")), m_marcas(RutinasGenerales::MarcasRegionales())
{
    qputenv("TMOX_REGISTRO", m_carpeta.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloDecimal"), decimal);
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloMiles"), miles);
    // Only the first character of each string is used, so neither may be empty.
    RutinasGenerales::MarcasRegionales() = {decimal.front(), miles.front()};
}

PuestoDePrueba::~PuestoDePrueba()
{
    // An unset variable also reads as empty, hence the unset.
    if (m_anterior.isEmpty())
        qunsetenv("TMOX_REGISTRO");
    else
        qputenv("TMOX_REGISTRO", m_anterior);
    RutinasGenerales::MarcasRegionales() = m_marcas;
}

void PaisDePrueba::pongo(const QString &letra)
{
    DatosGenerales.PAIS = letra;
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
}
