// Draws the fund movement window over a small SQLite company, on the lines of a movement and
// on the line tab with a cheque deposit being entered, and saves them as PNG images:
// captura_movimientos <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaDeCaptura.h"
#include "FRMMovimientos.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Loads a small company with one bank deposit of two lines, opens that movement for change and
// takes a first picture. It then fills in a third line, a cheque, through the window's own fields
// and takes the second picture without accepting the line. The steps of the line follow the order
// of a user's typing, because the window is told of each field left before the next is filled. The
// exit code is 2 without a folder, and 1 if the company or a picture fails.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_movimientos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    const QDate hoy = QDate::currentDate();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.ImpProv = QStringLiteral("T");
    DatosGenerales.Sucursal = QStringLiteral("0001");
    // The period reaches 30 days to each side of today, so the movement, dated today, falls within
    // it on whatever day the program runs.
    DatosGenerales.PeriodoFondos.IngresoDesde = hoy.addDays(-30);
    DatosGenerales.PeriodoFondos.IngresoHasta = hoy.addDays(30);
    PerfilUsuario = QStringLiteral("ANA     9");
    DialogosDePrueba dialogos;

    // The date goes into the statements as text; arg() replaces every '%1' of a statement, so one
    // call fills both the movement's date and FVTO.
    const QString dia = hoy.toString(Qt::ISODate);
    const QString filas[] = {
        QStringLiteral(
            "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121BD','Deposito Banco BD 1 0')"),
        QStringLiteral(
            "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','Cheques Tercer C C')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI351011','Banco Nacion')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI731001','Deposito del "
                       "dia')"),
        QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,IMPUTABLE)"
                       " VALUES ('BCO001','B','Banco Nación Cta. Cte.','L','S')"),
        QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,IMPUTABLE)"
                       " VALUES ('VAL001','V','Valores en Cartera','L','S')"),
        QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV) "
                       "VALUES ('%1','BD','0001','00000015','F','Deposito del dia','MF')")
            .arg(dia),
        QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                       "IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,SUCCOMP,NROCOMP,BANCO,FVTO) "
                       "VALUES ('%1','BD','0001','00000015','F','0001','BCO001','D',15230.75,"
                       "15230.75,0,0,NULL,NULL,NULL,NULL,'%1')")
            .arg(dia),
        QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                       "IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,SUCCOMP,NROCOMP,BANCO,FVTO) "
                       "VALUES ('%1','BD','0001','00000015','F','0002','VAL001','H',10000,"
                       "-10000,0,0,'CH','0001','00012345','011','%1')")
            .arg(dia),
    };
    for (const QString &f : filas)
        ConexionGestion->Execute(f);

    FRMMovimientos ventana;
    ventana.resize(1000, 680);
    ventana.show();
    int estado = 0;
    // A failed picture sets the exit code but does not stop the run.
    const auto capturo = [&](const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    ventana.Procesar(QStringLiteral("M"));
    capturo("FRMMovimientos-Detalles.png");
    ventana.ProcesarRenglon(QStringLiteral("N"));
    ventana.ContinuarRenglon();
    ventana.TXTWCta()->setText(QStringLiteral("VAL001"));
    ventana.OPTDH()->setListIndex(1);
    // Setting a field from code does not move the focus, so the step that follows leaving the
    // account is called by hand. DejoCodigoValor does the same for the value code below.
    ventana.DejoCuenta();
    ventana.COMCodComp()->setValor(QStringLiteral("CH"));
    ventana.DejoCodigoValor();
    ventana.TXTWSucComp()->setText(QStringLiteral("0001"));
    ventana.TXTWNroComp()->setText(QStringLiteral("00012346"));
    // The amount completes the movement: 15230.75 on the D line less the 10000 already on the H
    // line leaves 5230.75.
    ventana.TXTWLocal()->setValor(5230.75);
    ventana.TXTWFVto()->setValor(hoy);
    ventana.TXTWFecEmision()->setValor(hoy);
    ventana.TXTWConcepto()->setText(QStringLiteral("Cheque cliente 7"));
    capturo("FRMMovimientos-Renglon.png");
    // The connections are closed before the temporary directory that holds the company is removed
    // at the end of main.
    ConstantesInicio::CierroConexiones();
    return estado;
}
