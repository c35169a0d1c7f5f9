// Draws the bank payment files window over a small SQLite company, each of its fifteen tabs and
// the BBVA Francés tab in its other two services, and saves them as PNG images:
// captura_bancos <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMGenBancos.h"
#include "ListaOpciones.h"
#include "ParametrosBancos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_bancos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    int estado = 0;
    {
        FRMGenBancos v;
        v.show();
        for (int t = 0; t < v.TABDatos()->count(); ++t) {
            v.TABDatos()->setCurrentIndex(t);
            const QString nombre =
                QStringLiteral("FRMGenBancos-%1.png").arg(t + 1, 2, 10, QLatin1Char('0'));
            if (!GuardoCaptura(v, carpeta + nombre))
                estado = 1;
        }
        // The BBVA Francés tab in its other two services, its fields changing with them.
        v.TABDatos()->setCurrentIndex(ParametrosBancos::Frances);
        auto *tipo = qobject_cast<ListaOpciones *>(v.Control(QStringLiteral("OPTTipo")));
        for (int servicio = 1; tipo != nullptr && servicio < 3; ++servicio) {
            tipo->setListIndex(servicio);
            if (!GuardoCaptura(
                    v, carpeta + QStringLiteral("FRMGenBancos-Frances-%1.png").arg(servicio + 1)))
                estado = 1;
        }
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
