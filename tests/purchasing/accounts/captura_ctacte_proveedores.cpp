// Draws the supplier movements window over a small SQLite company: a new invoice's header taken
// to its tabs, its general data (tab 0), its local amounts after a gross amount split on the
// 21 % line (tab 1), the entry its code's model suggests (tab 4) and the items of a reception
// in their dialog with their totals, and the notes for unpaid balances; and saves them as PNG
// images: captura_ctacte_proveedores <folder>. Run it under a display (Xvfb) to look at the real
// drawing.

#include "ArregloLineas.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMCtaCteItems.h"
#include "FRMCtaCteProveedores.h"
#include "FRMNCNDSaldosImpPro.h"
#include "GrillaArreglo.h"
#include "ItemsRecibidos.h"
#include "RutinasDorselTasas.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds the fixed-width text of a TABLAS row: 100 blanks with each field laid over them.
// Positions count from 1, so {16, "FP"} fills indexes 15 and 16. A field must end by column 100 or
// the text grows, and where two overlap the later one wins.
QString funcionCaptura(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        // Converted before it is measured: "30 días" is 8 bytes in UTF-8 but 7 characters, and
        // counting bytes would overwrite one column too many.
        const QString t = QString::fromUtf8(texto);
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

} // namespace

// Returns 2 when the folder argument is missing, 1 when the company can't be opened or a picture
// isn't saved, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_ctacte_proveedores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Deletes its folder when destroyed, so it is declared ahead of the windows and outlives them.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    // A fixed working date, so whatever reads it shows the same day on every run.
    DatosGenerales.FechaTrabajo = QDate(2026, 12, 10);
    DatosGenerales.ImpProv = QStringLiteral("T");
    // Created before the first window, since the messages it gathers are printed at the end.
    DialogosDePrueba dialogos;
    // These rows depend on each other and on the inserts below. Accounts 5.1.01 and 2.1.01,
    // described under the SI431 keys, are the ones in the supplier's row, and 1.1.05 is the one
    // named in SI56101002. Renaming an account means changing it in each place.
    const std::pair<const char *, QString> filas[] = {
        {"SI121FA", funcionCaptura({{1, "Factura Compra"},
                                    {16, "FP"},
                                    {19, "1"},
                                    {22, "E"},
                                    {50, "P"},
                                    {51, "01"},
                                    {60, "+"}})},
        {"SI021PRI",
         funcionCaptura({{1, "Resp.Inscripto"}, {18, "A"}, {19, "ACCCC"}, {26, "21.00"}})},
        {"SI021A01", funcionCaptura({{1, "Gravado 21"}, {26, "21.00"}, {61, "1"}})},
        {"SI021A02", funcionCaptura({{1, "Gravado 10.5"}, {26, "10.50"}, {61, "2"}})},
        {"SI03101", funcionCaptura({{1, "Buenos Aires"}})},
        {"SI08130", funcionCaptura({{1, "30 días"}, {31, "N"}})},
        {"SI25101", funcionCaptura({{1, "Compra en plaza"}})},
        {"SI10101", funcionCaptura({{1, "Nacional"}})},
        {"SI06101", funcionCaptura({{1, "Buenos Aires"}})},
        {"SI1310001", funcionCaptura({{1, "Importación definitiva"}})},
        {"SI4911", funcionCaptura({{1, "Bienes"}})},
        {"SI56101001", funcionCaptura({{1, "*"}, {16, "D"}, {17, "1"}})},
        {"SI56101002", funcionCaptura({{1, "1.1.05"}, {16, "D"}, {17, "3"}})},
        {"SI56101003", funcionCaptura({{1, "/"}, {16, "H"}, {17, "D"}})},
        {"SI4315.1.01", funcionCaptura({{1, "Compras"}})},
        {"SI4312.1.01", funcionCaptura({{1, "Proveedores"}})},
        {"SI4311.1.05", funcionCaptura({{1, "IVA Crédito Fiscal"}})},
    };
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QString::fromLatin1(clave), funcion});
    // The codes given here have their rows in the list above: RI in SI021PRI, FA in SI121FA,
    // condition 30 in SI08130 and province 01 in SI03101.
    ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CODFACT,CONDCPA,PROVINCIA,CALCPIBPR,CAI,"
        "VTOCAI,SERVICIOS,IMPUTACML,IMPUTACRML,IMPUTACME,IMPUTACRME) VALUES ('0000001',"
        "'Distribuidora del Litoral S.A.','RI','FA','30','01','N','61234567890123','2027-03-31',"
        "'BC','2.1.01','5.1.01','2.1.01','5.1.01')"));
    // The two items belong to the reception through the same date, code, number and letter as its
    // ITCABEZA row. Units by price they come to 200 x 1.5 = 300 and 200 x 0.8 = 160, 460 together
    // before the header's BONIFICA of 5.
    for (const char *s : {
             "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INTERNOFIJO) VALUES ('TOR-10',"
             "'Tornillo hexagonal 10 mm','01','N')",
             "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INTERNOFIJO) VALUES ('TUE-10',"
             "'Tuerca 10 mm','01','N')",
             "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROREMITO,BONIFICA) "
             "VALUES ('2026-12-01','FA','000100000001','R','0000001','000100000055',5)",
             "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,"
             "UNIDADES,BULTOS,PRECIOML,TASA) VALUES ('2026-12-01','FA','000100000001','R','001',"
             "'TOR-10','01',200,2,1.5,'1')",
             "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,"
             "UNIDADES,BULTOS,PRECIOML,TASA) VALUES ('2026-12-01','FA','000100000001','R','002',"
             "'TUE-10','01',200,2,0.8,'1')",
         })
        ConexionGestion->Execute(QString::fromUtf8(s));
    // Replaces the whole text, so the earlier fields are repeated; what changes is the "D" in
    // column 19, the letter of the first tax line. Both articles carry tax code 01, so this must
    // run before their items are read.
    ConexionGestion->Execute(
        QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE='SI021A01'"),
        {funcionCaptura({{1, "Gravado 21"}, {19, "D"}, {26, "21.00"}, {61, "1"}})});
    // A picture that fails sets this to 1 and the run goes on, so the remaining ones are still
    // attempted.
    int estado = 0;
    FRMCtaCteProveedores ventana;
    ventana.resize(1000, 680);
    ventana.show();
    ventana.Nuevo();
    ventana.control<QLineEdit>("TXTProveedor")->setText(QStringLiteral("0000001"));
    // setText sends no Enter key, so the handler is called directly, after the text is in place
    // and before Continuar moves on to the tabs.
    ventana.AlEnter(ventana.control<QLineEdit>("TXTProveedor"));
    ventana.Continuar();
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCtaCteProveedores-Datos.png")))
        estado = 1;
    ventana.TabDatos()->setCurrentIndex(1);
    // Written straight into the amounts behind the grid, on row 0, which the next line makes
    // current so that the key acts on it. At 21 % a gross 1210 splits into 1000 net and 210 of
    // VAT.
    ventana.Importes().tasasML(0, RutinasDorsel::kTasaGravado) = QStringLiteral("1210");
    ventana.TDBTasasML()->setFilaActual(0);
    // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack;
    // postEvent would need one on the heap.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("I"));
    QApplication::sendEvent(ventana.TDBTasasML()->Vista(), &tecla);
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCtaCteProveedores-Local.png")))
        estado = 1;
    ventana.TabDatos()->setCurrentIndex(4);
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCtaCteProveedores-Imputaciones.png")))
        estado = 1;
    std::vector<CtaCteProveedores::ItemRecibido> items = CtaCteProveedores::LeoItemsRecibidos(
        QStringLiteral("0000001"), QStringLiteral("FA"), QString(), QStringLiteral("L"), 1);
    // Filled by hand to agree with the supplier's row (RI, province 01) and with the working date
    // set above.
    CtaCteProveedores::DatosItems datos;
    datos.impuestoProveedor = QStringLiteral("RI");
    datos.provincia = QStringLiteral("01");
    datos.emision = datos.vencimiento = QDate(2026, 12, 10);
    FRMCtaCteItems dialogo(&ventana, items, datos);
    // Gives the dialog a window of its own although it has a parent. It comes before show()
    // because changing the flag hides a widget already visible.
    dialogo.setWindowFlag(Qt::Window);
    dialogo.show();
    dialogo.Seleccionar(2);
    if (!GuardoCaptura(dialogo, carpeta + QStringLiteral("FRMCtaCteItems-Items.png")))
        estado = 1;
    dialogo.TABDatos()->setCurrentIndex(1);
    if (!GuardoCaptura(dialogo, carpeta + QStringLiteral("FRMCtaCteItems-Totales.png")))
        estado = 1;
    {
        // The inner block destroys this window before the connections are closed.
        FRMNCNDSaldosImpPro notas;
        notas.show();
        if (!GuardoCaptura(notas, carpeta + QStringLiteral("FRMNCNDSaldosImpPro.png")))
            estado = 1;
    }
    // Messages raised along the way go to stderr and don't alter the exit status.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // Closed before the return, because leaving main deletes the temporary folder the company was
    // opened with.
    ConstantesInicio::CierroConexiones();
    return estado;
}
