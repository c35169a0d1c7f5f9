// Draws the bank payment files window over a small SQLite company, each of its fifteen tabs, and
// saves them as PNG images: captura_bancos <folder>. Run it under a display (Xvfb) to look at the
// real drawing.

#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMGenBancos.h"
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
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
