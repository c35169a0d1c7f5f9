// Draws the credit-risk window over a small SQLite company, on its risk tab with the table
// computed, and saves it as a PNG image: captura_riesgo <folder>. Run it under a display (Xvfb)
// to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMRiesgoCrediticio.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QTemporaryDir>

#include <cstdio>

// Ends with 2 when no folder is given, and with 1 when the company cannot be opened or the image
// cannot be saved. The rows must be in the tables before the window is shown and computed, and the
// connections are closed last.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_riesgo <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.Credito = QStringLiteral("C");
    DatosGenerales.MontoCred = 1;
    DatosGenerales.CotizacionDia = 950;
    // Declared before the window so that messages raised while it works are collected, to be
    // printed at the end.
    DialogosDePrueba dialogos;

    const QString hoy = QDate::currentDate().toString(Qt::ISODate);
    // Gives a date relative to today, already between SQL quotes, so its placeholders stand bare
    // in the statements. The value of hoy has no quotes, and its placeholder is written inside
    // them.
    const auto dia = [](int dias) -> QString {
        return QStringLiteral("'") + QDate::currentDate().addDays(dias).toString(Qt::ISODate) +
               QStringLiteral("'");
    };
    // The dates move with the day of the run, so the picture keeps its meaning: one invoice fell
    // due 10 days ago, the other falls due in 25 days and the cheque in 50. In the TABLAS row
    // position counts: FA fills characters 16 and 17, and the plus sign is character 60, after 15
    // + 2 + 42 others.
    const QString filas[] = {
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','%1')")
            .arg(QString(15, QLatin1Char(' ')) + QStringLiteral("FA") +
                 QString(42, QLatin1Char(' ')) + QStringLiteral("+")),
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,"
                       "IMPCREDITO,FECCREDITO) VALUES ('0000100','Ferretería del Sur S.A.',"
                       "'Av. Colón 1234','Bahía Blanca','8000',250000,'%1')")
            .arg(hoy),
        QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                       "FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML) VALUES ('0000100',"
                       "'000100000001','FA','000000000000','FA',%1,%2,'L',80500.5,80500.5)")
            .arg(dia(-40), dia(-10)),
        QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                       "FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML) VALUES ('0000100',"
                       "'000100000002','FA','000000000000','FA',%1,%2,'L',42300,42300)")
            .arg(dia(-5), dia(25)),
        QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,FECHA,"
                       "FVTO,CDE,CDT,MONEDA,IMPLOCAL) VALUES ('CH','0001','00000001','C',"
                       "'0000100',%1,%2,'C','C','L',35000)")
            .arg(dia(-3), dia(50)),
    };
    for (const QString &f : filas)
        ConexionGestion->Execute(f);

    FRMRiesgoCrediticio ventana;
    ventana.resize(980, 600);
    ventana.Mostrar(QStringLiteral("0000100"));
    // The six boxes, 0 to 5, are ticked before the computation below, so the table is computed
    // with all of them on.
    for (int i = 0; i < 6; ++i)
        ventana.Casilla(i)->setChecked(true);
    ventana.ActualizoRiesgo();
    // The result is kept instead of returned at once, so that the messages are printed and the
    // connections closed after a failed image too.
    const int estado =
        GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRiesgoCrediticio-Riesgo.png")) ? 0 : 1;
    // Nobody answers dialogs here, so their texts go to the error output, where a message that
    // explains an odd picture can be read.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
