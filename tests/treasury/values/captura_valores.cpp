// Draws the values window over a small SQLite company, on its list and on one value, and saves
// them as PNG images: captura_valores <folder>. Run it under a display (Xvfb) to look at the
// real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMValor.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Builds a temporary company, loads a few table rows and two cheques, then captures the same
// window twice, before and after Procesar("M"). The rows go in before the window is created, so
// that it has them to show. The exit code is 2 without a folder argument, 1 if the company cannot
// be opened or an image is not saved, and 0 otherwise.
int main(int argc, char *argv[])
{
    // QApplication takes the options it knows, such as -platform, out of argc and argv, so the
    // count below sees only what is left.
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_valores <carpeta>\n");
        return 2;
    }
    // The slash is added because file names are simply appended: "fotos" gives
    // "fotos/FRMValor-Valores.png".
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;

    // The spaces inside FUNCION count, as its parts go by position: in SI341CH the two C's stand
    // at columns 16 and 18.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI00106','                    2')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI00152','FO2026010120261231')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','Cheques        C C')",
        "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECEMISION,FECHA,CODIGO,CASA,NUMERO,LETRA,"
        "RNG,TALON,BANCO,CLEARING,FVTO,IMPLOCAL,IMPEXTR,COPORIGEN,CTAORIGEN,ORIGEN,CDE,CDT,MONEDA,"
        "NUMTARJ,CUITFIRM) VALUES ('CH','0001','00000041','2026-03-02','2026-03-02','RC','0001',"
        "'00000123','X','0001','000000456789','011','01','2026-04-15',152340.75,0,'C','0000001',"
        "'Ferretería Centro','C','C','L','Juan Pérez','20123456786')",
        "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECEMISION,FECHA,TALON,BANCO,CLEARING,FVTO,"
        "IMPLOCAL,IMPEXTR,CDE,CDT,MONEDA) VALUES ('CH','0001','00000042','2026-03-05',"
        "'2026-03-05','000000456790','007','02','2026-05-20',48000,0,'C','C','L')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    FRMValor ventana;
    ventana.resize(1000, 620);
    ventana.show();
    int estado = 0;
    // A failed image sets the exit code but does not stop the run, so the other one is still
    // attempted.
    const auto capturo = [&](const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    capturo("FRMValor-Valores.png");
    ventana.Procesar(QStringLiteral("M"));
    capturo("FRMValor-Propiedades.png");
    // Closed by hand while the temporary folder still exists; its destructor deletes it when main
    // returns.
    ConstantesInicio::CierroConexiones();
    return estado;
}
