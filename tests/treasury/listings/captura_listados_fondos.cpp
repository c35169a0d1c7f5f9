// Draws the funds listings window over a small SQLite company in the ledger, the balances, the
// user reports, the cheques and the payment orders, and the cost-centre listings window in both
// its modes at the account summary, and saves them as PNG images: captura_listados_fondos
// <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMListCostos.h"
#include "FRMListFondos.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_fondos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DialogosDePrueba dialogos;

    FRMListFondos ventana;
    ventana.show();
    int estado = 0;
    const std::pair<int, const char *> tipos[] = {{2, "FRMListFondos-Mayor.png"},
                                                  {3, "FRMListFondos-Saldos.png"},
                                                  {7, "FRMListFondos-Reportes.png"},
                                                  {8, "FRMListFondos-Cheques.png"},
                                                  {9, "FRMListFondos-OrdenesPago.png"}};
    for (const auto &[tipo, archivo] : tipos) {
        for (int i = 0; i < ventana.OPTListado->ListCount() && ventana.Tipo() != tipo; ++i)
            ventana.OPTListado->setListIndex(i);
        if (ventana.Tipo() != tipo ||
            !GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    }
    for (const auto &[modo, archivo] : {std::pair{"CC", "FRMListCostos-Centros.png"},
                                        std::pair{"AN", "FRMListCostos-Areas.png"}}) {
        ParametroFormulario = QLatin1String(modo);
        FRMListCostos costos;
        costos.show();
        costos.findChild<ListaOpciones *>(QStringLiteral("OPTListado"))->setListIndex(4);
        if (!GuardoCaptura(costos, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
