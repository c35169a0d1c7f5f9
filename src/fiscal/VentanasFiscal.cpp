#include "VentanasFiscal.h"

#include "BusquedaFiscal.h"
#include "ComandosFiscales.h"
#include "FRMCierreFiscal.h"
#include "FRMImpresoras.h"
#include "ImpresoraFiscal.h"
#include "ProcesoFiscal.h"
#include "RegistroListado.h"
#include "Ventanas.h"

namespace VentanasFiscal {

namespace {

// A command of the printers window: the arrays built anew, blank but for the command's input,
// for a final consumer's invoice of letter B.
bool comandoDelPanel(const QString &operacion, const QString &entrada, RegistroListado &r)
{
    QList<double> totales(71);
    QList<double> valores(31);
    QStringList textos(71);
    QStringList datos(11);
    textos[0] = entrada;
    datos[1] = QStringLiteral("B");
    datos[2] = QStringLiteral("05");
    datos[4] = QStringLiteral("FC");
    bool resultado = false;
    FISCAL::ProcesoImpresoraFiscal(operacion, totales, valores, textos, datos, resultado, r);
    return resultado;
}

} // namespace

void Registro()
{
    FISCAL::InstaloBuscador(FISCAL::BuscadorImpresoraFiscal);
    ComandosFiscales::Instalo(comandoDelPanel);
    Ventanas::Registro(QStringLiteral("FRMCierreFiscal"),
                       [](QWidget *padre) { return new FRMCierreFiscal(padre); });
    Ventanas::Registro(QStringLiteral("FRMImpresoras"),
                       [](QWidget *padre) { return new FRMImpresoras(padre); });
}

} // namespace VentanasFiscal
