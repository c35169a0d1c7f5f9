// Draws the certificate re-emission window over a small SQLite company, with the income-tax
// type chosen, and an income-tax certificate printed again on the screen, and saves both as PNG
// images: captura_emision_certificados <folder>. Run it under a display (Xvfb) to look at the
// real drawing.

#include "ComboMultiColumna.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmisionCertificados.h"
#include "EmpresaDeCaptura.h"
#include "FRMEmisionCertificados.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VisorDeCaptura.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Takes two pictures from a temporary company: the FRMEmisionCertificados window, and a
// certificate on the screen viewer. The window is drawn and destroyed before any withholding
// exists; the certificate then comes from calling EmisionCertificados::Imprimo directly with a
// request built here. The globals, the rows, the viewer and the opened listing all have to be
// ready before that call. The exit code is 2 without a folder, 1 when the company does not open or
// a picture is not saved, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_emision_certificados <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    bool bien = false;
    {
        FRMEmisionCertificados ventana;
        ventana.show();
        // A missing combo does not stop the run: the window is then drawn without a kind chosen.
        if (auto *tipo = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo")))
            tipo->setValor(QStringLiteral("G"));
        bien = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMEmisionCertificados.png"));
    }
    // An income-tax row of March, printed again on the screen.
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
    DatosGenerales.Direccion = QStringLiteral("Av. Mitre 123");
    DatosGenerales.Localidad = QStringLiteral("Avellaneda");
    DatosGenerales.Provincia = QStringLiteral("Buenos Aires");
    DatosGenerales.Cuit = QStringLiteral("30-12345678-9");
    DatosGenerales.Firmante = QStringLiteral("Juan Perez");
    DatosGenerales.Cargo = QStringLiteral("Presidente");
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.OpCarta = 36;
    // The withholding points to supplier 0000042, and its kind G, CODRET 1 and date 2024-03-20 are
    // what the request below asks for; change one side alone and there is no row to print.
    for (const char *sentencia :
         {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,CUIT) VALUES "
          "('0000042','Proveedor Uno SA','Calle 1 100','Quilmes','1878','30-99999999-1')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4911','Honorarios      0000000000"
          "                                 A')",
          "INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CODMOV,NROOP,CARTA,CODRET,"
          "CONCEPTO,IMPABONADO,IMPSUJRET,IMPRETEN) VALUES ('G','0000042','2024-03-20',"
          "'000100000001','OP','000100000077','000100000011','1','Honorarios de marzo',2000,"
          "2000,120)"})
        RutinasBaseDatos::EjecutoSentencia(QString::fromLatin1(sentencia), *ConexionGestion,
                                           QStringLiteral("Captura"));
    // Given the application, since the window above is already destroyed, and created before the
    // print so that it can catch the viewer.
    VisorDeCaptura visor(&app, carpeta + QStringLiteral("CertificadoGanancias-Pantalla.png"),
                         QSize(1000, 720));
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    RutinasImpresion::AbroListado(r);
    EmisionCertificados::Pedido p;
    p.tipo = QStringLiteral("G");
    p.codRet = QStringLiteral("1");
    // Both ends of March, so the row of the 20th falls inside.
    p.desde = QDate(2024, 3, 1);
    p.hasta = QDate(2024, 3, 31);
    EmisionCertificados::Imprimo(r, p, [] { return false; });
    // Keeps the first result, so a failed picture of the window is not hidden by a good
    // certificate.
    bien = bien && visor.Guardado();
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 1;
}
