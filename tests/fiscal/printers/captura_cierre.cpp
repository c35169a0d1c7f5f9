// Draws the daily fiscal closing window over a small SQLite company with a fiscal printer,
// on its process and on the results of a status query answered by the simulated printer:
// captura_cierre <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ConstantesInicio.h"
#include "DefinicionImpresora.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMCierreFiscal.h"
#include "ImpresoraSimulada.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_cierre <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    EmpresaActual = QStringLiteral("Ferreteria");
    PerfilUsuario = QStringLiteral("SUPER");
    DialogosDePrueba dialogos;
    int estado = 0;
    {
        ImpresoraSimulada simulada(QStringLiteral("biblioteca"));
        if (simulada.dispositivo().isEmpty())
            return 1;
        Registry::GraboRegistro(QStringLiteral("Puertos"), QStringLiteral("COM2"),
                                simulada.dispositivo());
        DefinicionImpresora d;
        d.codigo = QStringLiteral("03");
        d.tipo = QStringLiteral("F");
        d.descripcion = QStringLiteral("Fiscal de mostrador");
        d.marca = QStringLiteral("HASAR");
        d.modelo = QStringLiteral("SMH/P-320F");
        d.puntoVenta = QStringLiteral("0001");
        d.puerto = QStringLiteral("COM2");
        d.comprobante = QStringLiteral("C");
        if (!RutinasImpresion::GraboDefinicionImpresora(d, true, true))
            return 1;
        FRMCierreFiscal ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCierreFiscal-Proceso.png")))
            estado = 1;
        ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCierreFiscal-Resultado.png")))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
