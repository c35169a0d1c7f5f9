/*
 * Puts the workstation's number marks and list separator into shared state, then checks whether
 * the program can work with them. Either failed check shows a notice and ends the program.
 */
#include "RutinasGeneralesRegional.h"

#include "FRMResolucion.h"
#include "Registro.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesNumeros.h"
#include "Sistema.h"

#include <QApplication>

namespace RutinasGenerales {

namespace {

// Gives false in every case, so callers can return its result directly.
bool termino(const QString &motivo)
{
    ParametrosTexto[0] = motivo;
    {
        FRMResolucion aviso(QApplication::activeWindow());
        aviso.exec();
    }
    ParametrosTexto[0].clear();
    Sistema::DejoProcesarEventos();
    Sistema::TerminoPrograma(1);
    return false;
}

} // namespace

bool ControloConfiguracionRegional()
{
    const Marcas marcas = LeoMarcasDelPuesto();
    MarcasRegionales() = marcas;
    // With "," as the decimal mark, a comma between items would split "1,5" in two.
    SeparadorLista = marcas.decimal == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",");
    if (marcas.decimal == marcas.miles)
        return termino(QStringLiteral("Internacional"));
    if (Registry::LeoRegistro(QStringLiteral("Intl"), QStringLiteral("iLZero")).trimmed() ==
        QLatin1String("0"))
        return termino(QStringLiteral("iLZero"));
    return true;
}

} // namespace RutinasGenerales
