// Draws the receipt window over a small SQLite company, one image per tab with a receipt being
// entered (the occasional customer's funds credits on theirs), the dialogs its grids open, and
// the legend its notes ask after the receipt is posted: captura_recibos <folder>. Run it under a
// display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "EmpresaDeCaptura.h"
#include "FRMImputacionCarga.h"
#include "FRMLeyenda.h"
#include "FRMOPCarga2.h"
#include "FRMRecCarga1.h"
#include "FRMRecibos.h"
#include "FRMRetencionesCarga.h"
#include "GrillaArreglo.h"
#include "IntercambioMedio.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselTotales.h"
#include "VentanasDelSistema.h"
#include "VentanasTesoreria.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Types the receipt's header into the window's own controls, found by name: the customer as text,
// four combos by their code and the rate as a number. The lookups' results are used directly, so
// the names and classes here must match the window's. It reads nothing from the database itself,
// so the caller has to make the window take the customer up afterwards.
void tipeoCabecera(FRMRecibos &v, const QString &cliente)
{
    v.findChild<QLineEdit *>(QStringLiteral("TXTCliente"))->setText(cliente);
    for (const auto &[nombre, valor] :
         {std::pair{"COMCodMov", "RC"}, std::pair{"COMVendedor", "001"},
          std::pair{"COMSucursal", "0001"}, std::pair{"COMEFE", "A01"}})
        qobject_cast<ComboMultiColumna *>(v.Control(QLatin1String(nombre)))
            ->setValor(QLatin1String(valor));
    // The amounts written further down follow this rate: 2.500,00 / 3,6 is 694,44 and 500,00 / 3,6
    // is 138,89. A new rate here needs new foreign amounts there.
    qobject_cast<EditNumero *>(v.Control(QStringLiteral("TXTCotizacion")))->setValor(3.6);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt needs the application object before the first widget, and it has to outlive the window,
    // which is built later in main and so is destroyed first.
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // The exit status tells the caller what went wrong: 2 for a missing folder, 1 for a company
    // that did not open or an image that could not be written, 0 when the run went through.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_recibos <carpeta>\n");
        return 2;
    }
    // The argument comes in the system's encoding, hence fromLocal8Bit. The slash is added here so
    // that the captures can append a bare file name.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // The folder is deleted when this object goes, at the end of main, so it is declared before
    // everything that uses the company's database.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    VentanasTesoreria::Registro();
    // One date serves as working date, as centre of the entry period of 30 days to either side and
    // as date of the invoices, so the drawing does not depend on the day it is run.
    const QDate hoy = QDate::currentDate();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    DatosGenerales.FechaTrabajo = hoy;
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DatosGenerales.PeriodoClientes.IngresoDesde = hoy.addDays(-30);
    DatosGenerales.PeriodoClientes.IngresoHasta = hoy.addDays(30);
    PerfilUsuario = QStringLiteral("ANA     9");
    DialogosDePrueba dialogos;

    const QString dia = hoy.toString(Qt::ISODate);
    // FUNCION is a fixed-column text: the name padded to 15 columns, the two-letter kind, then
    // switches at set positions. The blanks inside the literals are data, and dropping one moves
    // every switch after it.
    const QString filas[] = {
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02) VALUES ('SI121RC',"
                       "'RECIBO         RC                                F','RECIBO','RC')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02) VALUES ('SI121FA',"
                       "'FACTURA A      FC','FACTURA A','FC')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121NC',"
                       "'NOTA CREDITO   NC            ')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI911A01','Cobranzas')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI581VRC02','CAJA01')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','CHEQUE         "
                       "C C                                1')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CP','CHEQUE PROPIO  P C   "
                       "                        CH 0 3')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI351011','Banco Nacion    "
                       "               BCO001')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI771D','Dolar')"),
        QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Juan Cobrador')"),
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,COBRADOR,PROVINCIA) VALUES "
                       "('0000001','Ferretería Sur S.A.','001','CB')"),
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('9999999','Ocasional')"),
        QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,IMPUTABLE)"
                       " VALUES ('CAJA01','C','Caja Central','L','S')"),
    };
    for (const QString &f : filas)
        ConexionGestion->Execute(f);
    // Four open invoices, numbered 000100000101 to 000100000104, of 1250, 2500, 3750 and 5000,
    // each with a balance equal to its total. Together they come to 12500, which the amounts of
    // the receipt below are built on.
    for (int i = 1; i <= 4; ++i)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,NROREAL,NROREALCLI,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                           "SALDOME,COTIZACION,FECEMISION,FECVENC) VALUES ('0000001',?,'FA',"
                           "'000000000000','FA',?,?,'0000001','L',?,?,0,0,3.5,?,?)"),
            {QStringLiteral("00010000010%1").arg(i), QStringLiteral("00010000010%1").arg(i),
             QStringLiteral("00010000010%1").arg(i), 1250.0 * i, 1250.0 * i, dia, dia});
    // Gives each account row a voucher row with the same customer, number and code. It is taken
    // from the rows just inserted, so it has to run after the loop.
    ConexionGestion->Execute(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO) "
                                            "SELECT CLIENTE,NROINTERNO,CODAPLICAD FROM CTACLI"));

    int estado = 0;
    FRMRecibos ventana;
    ventana.resize(1000, 640);
    ventana.show();
    // A capture that fails marks the exit status and lets the run go on, so one bad image does not
    // cost the others.
    const auto capturo = [&](QWidget &w, const QString &archivo) {
        if (!GuardoCaptura(w, carpeta + archivo))
            estado = 1;
    };
    tipeoCabecera(ventana, QStringLiteral("1"));
    ventana.LeoCliente(false);
    ventana.Continuar();
    SesionRecibo &s = ventana.Sesion();
    s.AgregoImpagos(ventana.windowTitle());
    // A reference into the window's session: what is written to these cells is the receipt's own
    // data, not a copy of it.
    ArregloLineas &v = s.MatrizValores;
    for (int fila = 0; fila < 2; ++fila) {
        v(fila, SesionRecibo::VCodigo) = QStringLiteral("CH");
        v(fila, SesionRecibo::VNumero) = QStringLiteral("0001234%1").arg(fila);
        v(fila, SesionRecibo::VTalon) = v(fila, SesionRecibo::VNumero);
        v(fila, SesionRecibo::VVencimiento) =
            hoy.addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
        v(fila, SesionRecibo::VBanco) = QStringLiteral("011");
        v(fila, SesionRecibo::VNombre) = QStringLiteral("Banco Nacion");
        v(fila, SesionRecibo::VClearing) = QStringLiteral("01");
        v(fila, SesionRecibo::VMoneda) = QStringLiteral("L");
        v(fila, SesionRecibo::VImporteML) = QStringLiteral("2.500,00");
        v(fila, SesionRecibo::VImporteME) = QStringLiteral("694,44");
    }
    ArregloLineas &r = s.MatrizRetenciones;
    r(0, SesionRecibo::RNombre) = QStringLiteral("Ganancias");
    r(0, SesionRecibo::RCertificado) = QStringLiteral("0001-00004567");
    r(0, SesionRecibo::RRegimen) = QStringLiteral("005");
    r(0, SesionRecibo::RImporteML) = QStringLiteral("150");
    r(0, SesionRecibo::RTipo) = QStringLiteral("G");
    r(0, SesionRecibo::RJurisdiccion) = QStringLiteral("00");
    // What is left to collect once the means are in: 12500 of invoices less two cheques of 2500
    // and a withholding of 150 gives 7350.
    qobject_cast<EditNumero *>(ventana.Control(QStringLiteral("TXTDifML")))->setValor(7350);
    // The cells were filled straight in the session's arrays, past the grids, so the grids are
    // refreshed before the totals are worked out and drawn.
    for (GrillaArreglo *g :
         {ventana.Tabla1(), ventana.Tabla2(), ventana.TDBImputaciones(), ventana.TDBRetenciones()})
        g->Refresco();
    RutinasDorsel::TotalizoMediosPago(*ventana.Tabla2(), s.MatrizValores);
    RutinasDorsel::TotalizoRetenciones(*ventana.TDBRetenciones(), s.MatrizRetenciones);
    ventana.LabelsTotales();
    const char *pestanias[] = {"Medios", "Efectivo", "Comprobantes", "Creditos", "Retenciones"};
    // Index 3, the credits tab, is left out here: its picture is taken further down, with the
    // occasional customer. The names in pestanias follow the order of the tabs.
    for (int p : {0, 1, 2, 4}) {
        ventana.TabDatos()->setCurrentIndex(p);
        capturo(ventana, QStringLiteral("FRMRecibos-%1.png").arg(QLatin1String(pestanias[p])));
    }

    // The occasional customer's funds credits.
    ventana.LimpiaCampos();
    tipeoCabecera(ventana, QStringLiteral("9999999"));
    ventana.Continuar();
    ArregloLineas &m = ventana.Sesion().MatrizImputaciones;
    m(0, SesionRecibo::ICuenta) = QStringLiteral("CAJA01");
    m(0, SesionRecibo::INombre) = QStringLiteral("Caja Central");
    m(0, SesionRecibo::ILado) = QStringLiteral("H");
    m(0, SesionRecibo::IImporteML) = QStringLiteral("500,00");
    m(0, SesionRecibo::IImporteME) = QStringLiteral("138,89");
    m(0, SesionRecibo::IConcepto) = QStringLiteral("Venta de mostrador");
    ventana.TDBImputaciones()->Refresco();
    // The totals routine hands both sums back through these variables. The drawing takes nothing
    // from them.
    double local = 0, extranjero = 0;
    RutinasDorsel::TotalizoImputaciones(*ventana.TDBImputaciones(), m, local, extranjero);
    ventana.LabelsTotales();
    ventana.TabDatos()->setCurrentIndex(3);
    capturo(ventana, QStringLiteral("FRMRecibos-Creditos.png"));

    // The dialogs, as the receipt opens them.
    RutinasGenerales::LimpioParametros();
    // Both names are references to the shared parameter arrays through which the dialogs get their
    // input, so they stay good across the calls that clear them. Each dialog's values must be in
    // place before it is built.
    auto &t = RutinasGenerales::ParametrosTexto;
    auto &n = RutinasGenerales::ParametrosNumero;
    t[0] = QStringLiteral("B");
    t[3] = QStringLiteral("CB");
    t[2] = QStringLiteral("0001-00007788");
    n[0] = 85.5;
    n[2] = 3.6;
    {
        FRMRetencionesCarga d;
        d.show();
        capturo(d, QStringLiteral("FRMRetencionesCarga.png"));
    }
    RutinasGenerales::LimpioParametros();
    t[0] = QStringLiteral("RC");
    t[1] = QStringLiteral("RECIBO");
    t[2] = QStringLiteral("0000");
    t[3] = QStringLiteral("00000000");
    t[4] = QStringLiteral("L");
    t[12] = QStringLiteral("N");
    t[18] = QStringLiteral("RC");
    t[19] = t[20] = QStringLiteral("0000001");
    n[9] = n[20] = 3.6;
    CodigoConsulta = QStringLiteral("N");
    {
        FRMRecCarga1 d;
        d.show();
        d.Buscar();
        capturo(d, QStringLiteral("FRMRecCarga1.png"));
    }
    RutinasGenerales::LimpioParametros();
    t[0] = QStringLiteral("CAJA01");
    t[4] = QStringLiteral("H");
    t[5] = QStringLiteral("Venta de mostrador");
    t[20] = QStringLiteral("CTASFONDOS");
    n[0] = 500;
    n[1] = 138.89;
    n[2] = 3.6;
    CodigoConsulta = QStringLiteral("M");
    {
        FRMImputacionCarga d;
        d.show();
        capturo(d, QStringLiteral("FRMImputacionCarga.png"));
    }
    // The means dialog on both sides: a received cheque of a receipt, an own cheque of a
    // payment order (its payee, the bond currency, no signer).
    for (const char *lado : {"C", "P"}) {
        MedioIntercambio m;
        m.lado = QLatin1String(lado);
        const bool pago = m.lado == u"P";
        m.codigo = pago ? QStringLiteral("CP") : QStringLiteral("CH");
        m.vencimiento = m.emision = hoy.toString(QStringLiteral("dd/MM/yyyy"));
        m.moneda = QStringLiteral("L");
        m.banco = QStringLiteral("011");
        m.sucursal = QStringLiteral("0001");
        m.orden = pago ? QStringLiteral("Aceros del Sur S.A.") : QString();
        m.clearing = 1;
        m.importeML = 2500;
        m.cotizacion = 3.6;
        m.base = hoy;
        IntercambioMedio::Escribo(m);
        CodigoConsulta = QStringLiteral("N");
        FRMOPCarga2 d;
        d.TXTNumero()->setText(QStringLiteral("00012342"));
        d.show();
        capturo(d,
                pago ? QStringLiteral("FRMOPCarga2-Pago.png") : QStringLiteral("FRMOPCarga2.png"));
    }
    CodigoConsulta.clear();
    // The legend the notes of a posted receipt ask once per kind of note, over the window, with
    // the parameters the window gives it.
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosEntero[0] = 6;
    t[0] = QStringLiteral("NOTA CRED DTO");
    t[100] = QStringLiteral("CN");
    {
        // The receipt window is the parent here, as the legend is asked over it. The other dialogs
        // are opened without one.
        FRMLeyenda d(&ventana);
        d.findChild<QPlainTextEdit *>(QStringLiteral("TXTLeyenda"))
            ->setPlainText(QStringLiteral("Descuento s/ factura /////////////\n"
                                          "por pago anticipado"));
        d.show();
        capturo(d, QStringLiteral("FRMLeyenda-Notas.png"));
    }
    RutinasGenerales::LimpioParametros();
    // The connections are closed before main returns, since the temporary folder with the database
    // file is removed on the way out.
    ConstantesInicio::CierroConexiones();
    return estado;
}
