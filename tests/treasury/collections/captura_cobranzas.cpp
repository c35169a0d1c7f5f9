// Draws the collection management window (its customers with an account, and a note), the
// route sheet's window and the payment dialog of invoicing with a cheque and change over a small
// SQLite company, and saves them as PNG images: captura_cobranzas <folder>. Run it under a
// display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "EmpresaDeCaptura.h"
#include "FRMCobranza.h"
#include "FRMCobranzas.h"
#include "FRMListadoHojaCobranza.h"
#include "GestionCobranzas.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with a few rows, then shows three windows in turn and saves each view
// as a PNG in the folder given. Every window lives in its own block, so it is gone before the next
// one opens and before the connections close. The payment dialog gets its input from shared
// parameters, which must be filled before it is built. A missing argument ends with 2 and a
// company that does not open with 1; a picture that fails also gives 1, but the remaining ones are
// still attempted.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_cobranzas <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // The folder is deleted when this object goes out of scope, after the connections have been
    // closed at the end of main.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DialogosDePrueba dialogos;
    const QString hoy = QDate::currentDate().toString(Qt::ISODate);
    // The statements run in array order: the two receipt and invoice codes are deleted before they
    // are inserted, so codes already in the company do not end up twice. The first customer has
    // every collection field filled and the second mostly NULL, which shows both a full and a
    // sparse row.
    const QString filas[] = {
        QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Gómez, Ana'),"
                       "('002','Paz, Luis')"),
        QStringLiteral("DELETE FROM TABLAS WHERE CLAVE IN ('SI121FC','SI121RC')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES ('SI121FC','Factura "
                       "       FC','Factura'),('SI121RC','Recibo         RC','Recibo')"),
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,"
                       "TELEFONOS,COBRANZAS,LUGARCOB,COBRADOR,COBASIGNADO,FECCOBRANZA) VALUES "
                       "('0000001','Ferretería del Sur','Belgrano 120','Rosario','2000',"
                       "'341-4444444','9 a 12','Oficina','002','001','") +
            hoy +
            QStringLiteral("'),('0000002','Corralón Norte','Mitre 45','Funes','2132',"
                           "'341-5555555',NULL,NULL,'001',NULL,NULL)"),
        QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROREAL,"
                       "LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,TOTALME,SALDOME,SIGNO)"
                       " VALUES ('0000001','000100000045','FC','000000000000','FC',"
                       "'000100000045','A','2026-11-02','2026-12-02','L',1210,210,0,0,1),"
                       "('0000001','000100000046','FC','000000000000','FC','000100000046','A',"
                       "'2026-11-20','2026-12-20','E',0,0,100,100,1)"),
        QStringLiteral("INSERT INTO COBRANZAS (PROCESO,CLIENTE,COMENTARIO,FECALTA,USUARIO) VALUES "
                       "('GC','0000001','Promete pagar el lunes.','2026-12-18 10:00:00','ANA')"),
    };
    for (const QString &f : filas)
        ConexionGestion->Execute(f);

    int estado = 0;
    // A failed save only marks the exit status, so one bad picture does not hide the others.
    const auto guardo = [&](QWidget &ventana, const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    {
        FRMCobranzas ventana;
        ventana.resize(1100, 680);
        ventana.show();
        ventana.COMCondicion()->setListIndex(static_cast<int>(GestionCobranzas::Condicion::Todos));
        ventana.Seleccion();
        guardo(ventana, "FRMCobranzas-Clientes.png");
        ventana.SSTab1()->setCurrentIndex(1);
        guardo(ventana, "FRMCobranzas-Historico.png");
        ventana.Procesar(QStringLiteral("M"));
        guardo(ventana, "FRMCobranzas-Propiedades.png");
    }
    {
        FRMListadoHojaCobranza ventana;
        ventana.show();
        guardo(ventana, "FRMListadoHojaCobranza.png");
    }
    {
        // The first number is the rate and the second the invoice total, 1000 in local currency
        // (L). The dialog looks at these slots while it is being built, so setting them later
        // would be too late.
        RutinasGenerales::ParametrosNumero[0] = 1;
        RutinasGenerales::ParametrosNumero[1] = 1000;
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("L");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("0001");
        RutinasGenerales::ParametrosTexto[2] = QStringLiteral("N");
        RutinasGenerales::ParametrosTexto[3] = QStringLiteral("0000001");
        RutinasGenerales::ParametrosTexto[4] = QStringLiteral("A");
        RutinasGenerales::ParametrosTexto[5] = QStringLiteral("000100000047");
        RutinasGenerales::ParametrosTexto[6] = QStringLiteral("RC");
        ParametroFecha = QDate::currentDate();
        FRMCobranza ventana;
        // Stands in for the line dialog, which would otherwise wait for a user. It fills the
        // shared line and returns true, as if accepted; at a rate of 1 the local and foreign
        // amounts are both 700.
        ventana.setDialogoRenglon([](QWidget *) {
            RenglonCobro.codigo = QStringLiteral("CH");
            RenglonCobro.nombre = QStringLiteral("Cheque");
            RenglonCobro.numero = QStringLiteral("00012345");
            RenglonCobro.talon = QStringLiteral("00012345");
            RenglonCobro.clearing = QStringLiteral("02");
            RenglonCobro.banco = QStringLiteral("011");
            RenglonCobro.vencimiento = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            RenglonCobro.local = 700;
            RenglonCobro.extranjero = 700;
            RenglonCobro.tipo = QStringLiteral("C");
            return true;
        });
        // Cash of 400 and the cheque of 700 make 1100 against 1000, so the picture shows a change
        // of 100.
        ventana.TXTEfectivoML()->setValor(400);
        ventana.show();
        ventana.Nuevo();
        guardo(ventana, "FRMCobranza-Vuelto.png");
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
