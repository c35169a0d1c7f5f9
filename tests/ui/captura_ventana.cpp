// Draws the fixture window as a Paraguayan company sees it and saves it as a PNG image:
// captura_ventana <file.png>. Run it under a display (Xvfb) to look at the real drawing.

#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDeCaptura.h"
#include "Registro.h"
#include "RutinasGeneralesVentanas.h"
#include "VentanaDePrueba.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_ventana <archivo.png>\n");
        return 2;
    }
    // A workstation of its own, with the marks of a Paraguayan one.
    QTemporaryDir puesto;
    qputenv("TMOX_REGISTRO", puesto.filePath(QStringLiteral("puesto.ini")).toLocal8Bit());
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloDecimal"),
                            QStringLiteral(","));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("SimboloMiles"),
                            QStringLiteral("."));
    RutinasGenerales::InstaloComportamientoVentanas();
    DatosGenerales.PAIS = QStringLiteral("P");
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    VentanaDePrueba ventana;
    ventana.show();
    ventana.codigo->setText(QStringLiteral("A-17"));
    ventana.cantidad->setValor(1234.5);
    ventana.importe->setValor(-98765.43);
    ventana.fecha->setValor(QDate(2025, 3, 14));
    return GuardoCaptura(ventana, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
