// Draws the electronic-voucher settings window on each of its tabs, the other-queries window,
// the authorisation number dialog of a Paraguay installation and the rejected vouchers of an
// answer file over a small SQLite company, and saves them as PNG images: captura_electronicos
// <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMCAI.h"
#include "FRMComprobantesElectronicos.h"
#include "FRMComprobantesElectronicosII.h"
#include "FRMRECE.h"
#include "NumerosYParametros.h"
#include "TablasAfipWs.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Exits with 2 when no folder is given, 1 when the company does not open or a capture fails, and 0
// when all the images are saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_electronicos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    TablasAfipWs::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.WSModo = QStringLiteral("T");
    // The two branch names are padded to the same width, so the pair of letters after them falls
    // at the same position in both rows. The two voucher rows differ in outcome: one has result A,
    // the other R with two reasons, "01;05", so the windows have both kinds to draw.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610002','Casa Central                      "
        "SN')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610003','Exportaciones                     "
        "NS')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI00116','0002SSSST0 0003')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI00118','/etc/tmox7/firma.p12')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI331DOL','Dolar Estadounidense')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI281203','Brasil')",
        "INSERT INTO AFIPWSFE (IDWSAA,MODO,LETRA,COMPROBANTE,CODIGO,CODIGOAFIP,RESULTADO,MOTIVO,"
        "REPROCESO,CODIGOERROR,USUARIO,COMPUTADORA,FECHAALTA) VALUES (1,'T','A','000200000125',"
        "'FC','01','A','00','N',0,'CAJERO','PUESTO1','2026-12-18 10:20:30')",
        "INSERT INTO AFIPWSFE (IDWSAA,MODO,LETRA,COMPROBANTE,CODIGO,CODIGOAFIP,RESULTADO,MOTIVO,"
        "REPROCESO,CODIGOERROR,USUARIO,COMPUTADORA,FECHAALTA) VALUES (1,'T','B','000200000126',"
        "'FC','06','R','01;05','N',0,'CAJERO','PUESTO1','2026-12-18 10:25:00')",
    };
    // Needs the company already open, and runs before any window is built so that each finds the
    // rows in place.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    // A failed capture sets this to 1 and the run goes on, so one bad image does not prevent the
    // others. Each window lives in its own block and is destroyed before the next one is built.
    int estado = 0;
    {
        FRMComprobantesElectronicos ventana;
        ventana.resize(900, 600);
        ventana.show();
        // Found by object name: the window must keep a tab widget called "SSIndexTab1", because
        // the pointer is used without a check.
        auto *pestanias = ventana.findChild<QTabWidget *>(QStringLiteral("SSIndexTab1"));
        // Images are numbered from 0 by tab index, so a window with three tabs would give -0, -1
        // and -2.
        for (int i = 0; i < pestanias->count(); ++i) {
            pestanias->setCurrentIndex(i);
            if (!GuardoCaptura(
                    ventana, carpeta + QStringLiteral("FRMComprobantesElectronicos-%1.png").arg(i)))
                estado = 1;
        }
    }
    {
        FRMComprobantesElectronicosII ventana;
        ventana.resize(900, 500);
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMComprobantesElectronicosII.png")))
            estado = 1;
    }
    {
        // Two vouchers the authority refused, as its answer file lists them.
        const QString respuesta = empresa.filePath(QStringLiteral("F136_20261201.txt"));
        // Each record has fixed columns: 11 characters, the 12-digit number, 8 blanks and 13 more
        // make 44, padded to 135, so "20261219" starts at column 136. Latin-1 keeps one byte per
        // character, which makes columns and byte offsets agree.
        QFile f(respuesta);
        if (f.open(QIODevice::WriteOnly))
            for (const char *numero : {"000200000127", "000200000131"})
                f.write((QString(QStringLiteral("42026121806") + QLatin1String(numero) +
                                 QString(8, u' ') + QStringLiteral("8020111111112"))
                             .leftJustified(135, u' ') +
                         QStringLiteral("20261219") + QStringLiteral("09 CUIT\r\n"))
                            .toLatin1());
        // Closing flushes the records to disk before the window loads them by path.
        f.close();
        FRMRECE ventana;
        ventana.resize(900, 400);
        ventana.show();
        ventana.TXTArchivo()->setText(respuesta);
        ventana.CargoComprobantesRechazados();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRECE-Rechazados.png")))
            estado = 1;
        // The rejected vouchers were captured above on the tab showing after the load; these two
        // captures select each tab explicitly.
        for (int i = 0; i < 2; ++i) {
            ventana.TABDatos()->setCurrentIndex(i);
            if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRECE-%1.png").arg(i)))
                estado = 1;
        }
    }
    {
        // The country and the parameters are globals set before the dialog is built, and they are
        // not restored. A window captured after this block would run with country "P", so the
        // block stays last.
        DatosGenerales.PAIS = QStringLiteral("P");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("P");
        RutinasGenerales::ParametrosTexto[5] = QStringLiteral("12345678");
        RutinasGenerales::ParametrosNumero[1] = FRMCAI::Serial(QDate(2027, 6, 30));
        FRMCAI dialogo;
        dialogo.show();
        if (!GuardoCaptura(dialogo, carpeta + QStringLiteral("FRMCAI-Paraguay.png")))
            estado = 1;
    }
    // Runs once the blocks above have destroyed their windows, and before the temporary company
    // folder is removed on return.
    ConstantesInicio::CierroConexiones();
    return estado;
}
