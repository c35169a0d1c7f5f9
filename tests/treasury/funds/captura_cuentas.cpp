// Draws the funds-accounts window over a small SQLite company, on its list and on its
// properties, and saves them as PNG images: captura_cuentas <folder>. Run it under a display
// (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMCtaFondos.h"
#include "RutinasBaseDatos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with a few accounts and one movement, opens the funds-accounts window
// on it and saves two pictures, one per tab. The rows must be in place before the window is built.
// The exit code is 2 without a folder argument, and 1 if the company cannot be opened or a picture
// cannot be saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_cuentas <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // The directory is removed when this object goes out of scope; being declared before the
    // window, it outlives it.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.ImpProv = QStringLiteral("T");
    DialogosDePrueba dialogos;

    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI741001','Cheque Banco Nacion')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI741002','Cheque Banco Provincia')",
        "INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CTCONTABLE,CODMONEDA,MODELOCHEQ,"
        "EQUIVALENC,IMPUTABLE,GENCCOSTO,CHKCCOSTO,DATANET,CTAEFE) VALUES ('BCO001','B',"
        "'Banco Nación Cta. Cte.','1110101','L','001','BN','S','S','ADM','00123','S')",
        "INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CTCONTABLE,CODMONEDA,IMPUTABLE) "
        "VALUES ('CAJA01','E','Caja Central','1110001','L','S')",
        "INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CTCONTABLE,CODMONEDA,IMPUTABLE) "
        "VALUES ('VAL001','V','Valores en Cartera','1110201','L','S')",
        "INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,IMPUTABLE) "
        "VALUES ('DOL001','E','Caja en Dólares','E','S')",
        "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,IMPLOCAL,IMPSLOCAL,"
        "IMPEXTR,IMPSEXTR) VALUES ('2026-02-01','DP','0001','00000001','X','0001','BCO001','D',"
        "152340.75,152340.75,130.5,130.5)",
    };
    // The statements are decoded as UTF-8 because some names carry accents, such as "Banco
    // Nación".
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    FRMCtaFondos ventana;
    ventana.resize(900, 540);
    ventana.show();
    int estado = 0;
    // A picture that fails only marks the exit code, so the next one is still tried.
    const auto capturo = [&](int pestana, const char *archivo) {
        ventana.SSTab1()->setCurrentIndex(pestana);
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    capturo(0, "FRMCtaFondos-Cuentas.png");
    // The properties are captured after the change operation has been started, not by merely
    // turning to their tab.
    ventana.Procesar(QStringLiteral("M"));
    capturo(1, "FRMCtaFondos-Propiedades.png");
    // Closed while the temporary directory still exists, since that is removed only after the
    // return.
    ConstantesInicio::CierroConexiones();
    return estado;
}
