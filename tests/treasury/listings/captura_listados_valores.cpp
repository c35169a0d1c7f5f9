// Draws the values and card coupon listings windows over a small SQLite company, each listing
// with the fields it enables, and saves them as PNG images: captura_listados_valores <folder>.
// Run it under a display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMListTarjetas.h"
#include "FRMListValores.h"
#include "ListaOpciones.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The window drawn with each of its listings chosen in turn.
template <class Ventana>
bool Capturo(const QString &carpeta, std::initializer_list<std::pair<int, const char *>> listados)
{
    Ventana ventana;
    ventana.show();
    bool bien = true;
    for (const auto &[indice, archivo] : listados) {
        ventana.OPTListado->setListIndex(indice);
        bien = GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)) && bien;
    }
    return bien;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_valores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DialogosDePrueba dialogos;
    const bool valores = Capturo<FRMListValores>(carpeta, {{0, "FRMListValores-Seleccion.png"},
                                                           {3, "FRMListValores-Proyeccion.png"},
                                                           {5, "FRMListValores-Clearing.png"}});
    const bool tarjetas = Capturo<FRMListTarjetas>(
        carpeta, {{0, "FRMListTarjetas-Proyeccion.png"}, {1, "FRMListTarjetas-Presentacion.png"}});
    ConstantesInicio::CierroConexiones();
    return valores && tarjetas ? 0 : 1;
}
