// Draws the tax editor, the size curves of the article tables, the user maintenance's option
// tree, the numbering dialogs, the codes for other systems, the voucher types, the provinces and
// the other company tables over a
// small SQLite company and saves them as PNG images: captura_editores <folder>. Run it under
// a display (Xvfb) to look at the real drawing.

#include "ArchivoUsuarios.h"
#include "CodigosComprobante.h"
#include "Conexiones.h"
#include "DatanetFondos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMArticulosTabla.h"
#include "FRMCodigosOtrosSist.h"
#include "FRMComprobantes.h"
#include "FRMContabilidad.h"
#include "FRMDatosGenerales.h"
#include "FRMImpuestos.h"
#include "FRMMuestraNumero.h"
#include "FRMNumera.h"
#include "FRMOtros.h"
#include "FRMOtrosImp.h"
#include "FRMPassword.h"
#include "FRMProvincias.h"
#include "FRMValores.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasSarvelTiposComprobante.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Stores sample rows of the coded table TABLAS in a temporary company, opens each editor over them
// and saves a picture of the tabs and inner pages. Rows are added just before the block that needs
// them, and they accumulate: a later window also finds the families stored for earlier ones. The
// user profile, the country and the numbered parameters are globals read by the windows, so they
// are set before a window is constructed and, for the profile and the country, cleared afterwards.
// Table editors go through a helper that picks tab, page and row; other windows are placed by hand
// and then drawn.
void fila(const QString &clave, const QString &funcion)
{
    // Key and text travel as bound values, so blanks and accents need no quoting. The answer is
    // not looked at: a refused row is simply absent from the picture.
    ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                             {clave, funcion});
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_editores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;

    // The fixed combos read these families and complain when they are empty.
    fila(QStringLiteral("SI121FP"), QStringLiteral("Factura Proveed") + QStringLiteral("FP"));
    fila(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
    fila(QStringLiteral("SI031CF"), QStringLiteral("CAPITAL FEDERAL"));
    fila(QStringLiteral("SI521001"), QStringLiteral("Retención general de I.V.A."));
    // FUNCION is a text of fixed columns, so the blanks count. The first piece has 39 characters
    // and the 21 blanks bring it to 60, which puts the final 1 at offset 60.
    fila(QStringLiteral("SI021A01"), QStringLiteral("IVA GENERAL          D       21    10.5") +
                                         QString(21, QLatin1Char(' ')) + QLatin1Char('1'));
    fila(QStringLiteral("SI021CRI"), QStringLiteral("Resp. Inscripto01AACCCC      21     0"));
    fila(QStringLiteral("SI4911"), QStringLiteral("Honorarios          67170    5      8000   "
                                                  "10     20000    P"));
    // The name is padded to 20, so the flags start at offset 20; five flags and five blanks later
    // the address starts at offset 30.
    fila(QStringLiteral("SI15101"), QStringLiteral("Central").leftJustified(20) +
                                        QStringLiteral("NSSNS     Av. Belgrano 1200"));
    fila(QStringLiteral("SI20101"), QStringLiteral("Mayorista       L S 01022025  31122025"));
    fila(QStringLiteral("SI191AB"), QStringLiteral("Calzado de hombre"));
    // The sizes of curve AB, four characters each and aligned to the right: eight sizes in 32
    // characters. The key repeats the curve's code padded to five and adds the line number, so AB
    // becomes AB, three blanks and 1.
    fila(QStringLiteral("SI191AB   1"), QStringLiteral("  38  39  40  41  42  43  44  45"));
    fila(QStringLiteral("SI191RO"), QStringLiteral("Ropa"));
    fila(QStringLiteral("SI191RO   1"), QStringLiteral("  XS   S   M   L  XL XXL"));

    // Each window drawn on the tabs worth looking at, an inner page where the tab has two.
    struct Vista
    {
        int tab;
        // Used only when the tab has inner pages; elsewhere it is ignored and left at 0.
        int pagina;
        // Counted from zero in the window's list.
        int fila;
        const char *archivo;
    };
    int estado = 0;
    // The window stays open through all its views, so each view starts from the state the previous
    // one left.
    const auto capturo = [&](EditorTablas &ventana, QSize tamanio, std::vector<Vista> vistas) {
        ventana.resize(tamanio);
        ventana.show();
        for (const Vista &v : vistas) {
            // The tab is chosen before the row, because the list is counted as it stands after the
            // change of tab.
            ventana.SSIndexTab1()->setCurrentIndex(v.tab);
            if (QTabWidget *internas = ventana.PaginasInternas(v.tab))
                internas->setCurrentIndex(v.pagina);
            // An empty list is drawn as it is: with row 0 and a count of 0 the test is false and
            // no row is selected.
            if (v.fila < ventana.Lista()->count())
                ventana.Lista()->setCurrentRow(v.fila);
            if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(v.archivo)))
                estado = 1;
        }
    };
    {
        FRMImpuestos impuestos;
        // Tab 3 appears twice, once for each of its inner pages.
        capturo(impuestos, {760, 640},
                {{0, 0, 1, "FRMImpuestos.png"},
                 {1, 0, 0, "FRMImpuestos-RetIva.png"},
                 {2, 0, 0, "FRMImpuestos-Ganancias.png"},
                 {3, 0, 0, "FRMImpuestos-IngresosBrutos-1.png"},
                 {3, 1, 0, "FRMImpuestos-IngresosBrutos-2.png"},
                 {6, 0, 0, "FRMImpuestos-Monotributo.png"}});
    }
    {
        FRMArticulosTabla articulos;
        capturo(articulos, {760, 760},
                {{5, 0, 0, "FRMArticulosTabla-Talles.png"},
                 {4, 0, 0, "FRMArticulosTabla-Depositos.png"},
                 {6, 0, 0, "FRMArticulosTabla-Listas.png"}});
    }
    // The numbering dialogs and the codes for other systems, each as a document window or the
    // voucher-type editor opens it.
    const auto dibujo = [&](QWidget &ventana, const char *archivo) {
        // Unlike the helper above, this one chooses no size, tab or row; the caller leaves the
        // window ready before the call.
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    // A cheque model and two banks of Datanet codes for the funds tables.
    fila(QStringLiteral("SI911AC1"), QStringLiteral("Cobranzas"));
    // The padding applies to the numbers alone, and its last argument also cuts them if they run
    // longer. The bank's name therefore starts at offset 75 whatever the length of the list before
    // it.
    fila(QStringLiteral("SI7411  00"), QStringLiteral(" 95 10 12 10  5 90 50  0  0  0  0  0  0 "
                                                      " 13 16 15")
                                               .leftJustified(75, QLatin1Char(' '), true) +
                                           QStringLiteral("Banco Nación"));
    fila(QStringLiteral("SI7411  01"), QStringLiteral(" 2 3 5 7 9 1 1 0 0 0 0 0 0 3   15 60 60"));
    fila(QStringLiteral("SI7411  02"), QStringLiteral("18 1 06N"));
    fila(QStringLiteral("SI7411  03"), QStringLiteral("NO A LA ORDEN"));
    fila(QStringLiteral("SI7411  04"), QString());
    // Each bank has a row whose key ends in five dots and carries its name; the codes of bank 011
    // replace the dots with 001 and 002.
    fila(QStringLiteral("SI791011....."), QStringLiteral("Banco de la Nación"));
    fila(QStringLiteral("SI791011001"), QStringLiteral("DB"));
    fila(QStringLiteral("SI791011002"), QStringLiteral("CR"));
    fila(QStringLiteral("SI791072....."), QStringLiteral("Banco Santander"));
    {
        FRMValores valores;
        capturo(valores, {820, 760},
                {{6, 0, 0, "FRMValores-ModCheques-1.png"},
                 {6, 1, 0, "FRMValores-ModCheques-2.png"},
                 {7, 0, 0, "FRMValores-CtasFondos.png"},
                 {8, 0, 0, "FRMValores-Datanet.png"}});
        // The views above end on tab 8, so the window is still on the Datanet tab when its second
        // page is brought up.
        valores.Datanet()->TABDatos()->setCurrentIndex(1);
        dibujo(valores, "FRMValores-Datanet-Codigos.png");
    }
    fila(QStringLiteral("SI00150"), QStringLiteral("VE2026010120261231"));
    // The account is padded to 15, so the D falls at offset 15.
    fila(QStringLiteral("SI561 1 1"),
         QStringLiteral("1.1.01").leftJustified(15) + QStringLiteral("D1      100"));
    {
        // The name fills the first eight characters of the profile, which leaves the 9 at offset
        // 8. It must be in place before the window is built.
        PerfilUsuario = QStringLiteral("SUPER   9");
        FRMContabilidad contabilidad;
        capturo(contabilidad, {820, 700},
                {{0, 0, 0, "FRMContabilidad-Asientos.png"},
                 {5, 0, 0, "FRMContabilidad-ControlFechas.png"}});
        // Cleared so that the windows that follow are drawn with no user logged in.
        PerfilUsuario.clear();
    }
    {
        FRMProvincias provincias;
        capturo(provincias, {760, 640},
                {{0, 0, 0, "FRMProvincias.png"}, {1, 0, 0, "FRMProvincias-Transportes.png"}});
    }
    {
        FRMOtrosImp importacion;
        capturo(
            importacion, {760, 640},
            {{3, 0, 0, "FRMOtrosImp-Asiento.png"}, {4, 0, 0, "FRMOtrosImp-DatosGenerales.png"}});
    }
    // The number on record for type FC, branch 0001 and letter B, the same three values passed to
    // the dialog as parameters.
    fila(QStringLiteral("SI091FC0001B"), QStringLiteral("00000100"));
    DatosGenerales.VariosPre = QStringLiteral("N");
    // This dialog takes its texts from position 1 onwards: type, letter and branch.
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("FC");
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("B");
    RutinasGenerales::ParametrosTexto[3] = QStringLiteral("1");
    RutinasGenerales::ParametrosEntero[1] = 5;
    {
        FRMNumera numera;
        dibujo(numera, "FRMNumera.png");
    }
    // The next dialog counts from position 0, so the type and the letter move down one place and
    // every text it uses is written again. Position 3 and the second integer keep the values of
    // the dialog before.
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("FC");
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("B");
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("000100000101");
    RutinasGenerales::ParametrosEntero[0] = 1;
    {
        FRMMuestraNumero muestra;
        dibujo(muestra, "FRMMuestraNumero.png");
    }
    fila(QStringLiteral("SI121FA"), QStringLiteral("Factura A      FC"));
    // The first ten characters hold the other system's code and the description follows:
    // FACTURA-A1 fills them exactly, while shorter codes are completed with blanks.
    fila(QStringLiteral("SI321CWFA"), QStringLiteral("FACTURA-A1Facturas A"));
    fila(QStringLiteral("SI321CWFP"), QStringLiteral("PROV-FACT Facturas proveedor"));
    fila(QStringLiteral("SI321CONC-CLI"), QStringLiteral("FA        Notas de credito"));
    {
        FRMCodigosOtrosSist otros;
        otros.resize(560, 420);
        dibujo(otros, "FRMCodigosOtrosSist.png");
        // The first picture shows the window as it opens; the second tab is drawn from the same
        // window.
        otros.SSIndexTab1()->setCurrentIndex(1);
        dibujo(otros, "FRMCodigosOtrosSist-Recibir.png");
    }
    // The statistic VMA takes four rows, told apart by the last digit of the key, from 0 for its
    // name to 3.
    fila(QStringLiteral("SI301VMA0"), QStringLiteral("Ventas por cliente"));
    fila(QStringLiteral("SI301VMA1"), QStringLiteral("DTotal      2Bultos"));
    // Each level takes ten characters, so the second one, 04Cliente, starts at offset 10.
    fila(QStringLiteral("SI301VMA2"), QStringLiteral("02Zona    04Cliente"));
    fila(QStringLiteral("SI301VMA3"), QStringLiteral("31/2T"));
    // A key ending in 0 holds the name, padded to 30, and a flag after it; the row ending in 1
    // holds the first line of the detail. The next family, SI231, is stored the same way.
    fila(QStringLiteral("SI221 10"),
         QStringLiteral("Mensual").leftJustified(30) + QStringLiteral("S"));
    fila(QStringLiteral("SI221 11"), QStringLiteral("030 A 30 dias"));
    fila(QStringLiteral("SI231 10"),
         QStringLiteral("Vencidos").leftJustified(30) + QStringLiteral("N"));
    fila(QStringLiteral("SI231 11"), QStringLiteral("090 Hasta 90"));
    // The padding belongs to each family: 20 here, 30 for the two that follow and 34 for the
    // branch. Another width would shift the flags that come after the name.
    fila(QStringLiteral("SI511C01"),
         QStringLiteral("Rubro").leftJustified(20) + QStringLiteral("A15002"));
    fila(QStringLiteral("SI041 P"),
         QStringLiteral("Pendiente").leftJustified(30) + QStringLiteral("FRDINNS"));
    fila(QStringLiteral("SI461 1"),
         QStringLiteral("Planilla").leftJustified(30) + QStringLiteral("planilla %P%"));
    fila(QStringLiteral("SI2610001"),
         QStringLiteral("Casa central").leftJustified(34) + QStringLiteral("SN"));
    fila(QStringLiteral("SI271FC0001A1"),
         QStringLiteral("00000001  00005000  12345678901234      31/12/2027"));
    {
        FRMOtros otros;
        otros.resize(720, 640);
        // The position of each name is the index of its tab, so the two orders must be kept
        // together.
        const char *archivos[] = {"FRMOtros-Estadisticas.png", "FRMOtros-Proyeccion.png",
                                  "FRMOtros-Antiguedad.png",   "FRMOtros-Auxiliares.png",
                                  "FRMOtros-Estados.png",      "FRMOtros-Complementos.png",
                                  "FRMOtros-Sucursales.png",   "FRMOtros-CAI.png"};
        // The bound is also the length of the list of names; a new tab needs both changed.
        for (int tab = 0; tab < 8; ++tab) {
            otros.SSIndexTab1()->setCurrentIndex(tab);
            dibujo(otros, archivos[tab]);
        }
        auto *paginas = otros.findChild<QTabWidget *>(QStringLiteral("SSIndexTab2"));
        // The loop ended on the last tab, and the inner pages belong to the first. Page 0 is not
        // repeated, because the loop already drew it as the statistics picture.
        otros.SSIndexTab1()->setCurrentIndex(0);
        for (int pagina : {1, 2}) {
            paginas->setCurrentIndex(pagina);
            dibujo(otros, pagina == 1 ? "FRMOtros-Niveles.png" : "FRMOtros-Formulas.png");
        }
    }
    // The general data of a company with a few stored rows, on each page and registry page.
    fila(QStringLiteral("SI00100"), QStringLiteral("Ferretería del Sur S.A."));
    // Three columns in one text: the address takes 40 characters and the trade 20, so the web
    // domain starts at offset 60.
    fila(QStringLiteral("SI00101"), QStringLiteral("Av. Belgrano 1200").leftJustified(40) +
                                        QStringLiteral("Ferretería").leftJustified(20) +
                                        QStringLiteral("ferreteria.com.ar"));
    // The blanks stand for the columns left empty and put 22 at offset 20.
    fila(QStringLiteral("SI00106"), QString(20, QLatin1Char(' ')) + QStringLiteral("22"));
    fila(QStringLiteral("SI00108"), QStringLiteral("3235     Familia   Rubro"));
    fila(QStringLiteral("SI00109"), QStringLiteral("234      Zona"));
    fila(QStringLiteral("SI121RC"), QStringLiteral("Recibo         RC"));
    PerfilUsuario = QStringLiteral("SUPER   9");
    // The country's captions (province, tax number) come with the company's data, as when the
    // company is opened.
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    {
        // Declared before the windows so that it outlives them and is still there for any message
        // given while they close.
        DialogosDePrueba avisos;
        FRMDatosGenerales datos;
        datos.resize(900, 620);
        const char *archivos[] = {
            "FRMDatosGenerales-Empresa.png",   "FRMDatosGenerales-Opciones.png",
            "FRMDatosGenerales-Controles.png", "FRMDatosGenerales-Niveles.png",
            "FRMDatosGenerales-Minimos.png",   "FRMDatosGenerales-Diferencias.png",
            "FRMDatosGenerales-Registro-1.png"};
        // The seven pages match the seven names. The last one, page 6, is the registry page and
        // stays selected for the loop that follows.
        for (int pagina = 0; pagina < 7; ++pagina) {
            datos.TABDatos()->setCurrentIndex(pagina);
            dibujo(datos, archivos[pagina]);
        }
        // Only the inner registry pages change here; the first of them was drawn by the previous
        // loop.
        for (int pagina : {1, 2}) {
            datos.TabRegistry()->setCurrentIndex(pagina);
            dibujo(datos, pagina == 1 ? "FRMDatosGenerales-Registro-2.png"
                                      : "FRMDatosGenerales-Registro-3.png");
        }
        datos.CMDCancelar()->click();
        // Paraguay: the legal representative instead of the gross-income numbers.
        DatosGenerales.PAIS = QStringLiteral("P");
        // A second window is built because the country is already set when this one is
        // constructed, whereas the first was made without it.
        FRMDatosGenerales paraguay;
        paraguay.resize(900, 620);
        dibujo(paraguay, "FRMDatosGenerales-Empresa-Paraguay.png");
        paraguay.TABDatos()->setCurrentIndex(FRMDatosGenerales::Minimos);
        dibujo(paraguay, "FRMDatosGenerales-Minimos-Paraguay.png");
        paraguay.CMDCancelar()->click();
        // Cleared so that the voucher types below are drawn without a country.
        DatosGenerales.PAIS.clear();
    }
    PerfilUsuario.clear();
    {
        // One row of every family of the voucher types, the first of each list shown.
        RutinasSarvel::CargoTiposComprobante({});
        // The title takes 20 characters with its blanks, so 03 starts at offset 20.
        fila(QStringLiteral("SI91000000000"), QStringLiteral("FLUJO DE EFECTIVO   03"));
        fila(QStringLiteral("SI911A01"), QStringLiteral("Cobros a clientes"));
        fila(QStringLiteral("SI08130"),
             QStringLiteral("30 y 60 dias").leftJustified(30) +
                 QStringLiteral("NNC02NNV    0   0    0  0    0  0    0"));
        // The instalments of condition 30, nine characters each: 30 days with 50 and 60 days with
        // 50, which together make 100.
        fila(QStringLiteral("SI16130"), QStringLiteral(" 30    50 60    50"));
        // The voucher's columns are many, so its text is composed by ArmoFuncion from named fields
        // instead of being typed with counted blanks.
        CodigosComprobante::Codigo factura;
        factura.descripcion = QStringLiteral("Factura A");
        factura.tipo = QStringLiteral("FC");
        factura.impresion = QStringLiteral("1");
        factura.movimientoStock = QStringLiteral("S");
        // One assignment turns on three flags.
        factura.costoSalida = factura.subdiarioIva = factura.subdiarioClientes = true;
        factura.tipoDocumento = QStringLiteral("01");
        // The blank is part of the code: it is the order state stored above under the key SI041 P.
        factura.estadoPedido = QStringLiteral(" P");
        factura.asiento = QStringLiteral("V");
        factura.codigoAsiento = QStringLiteral("01");
        // The warehouse stored near the top under SI15101.
        factura.depositoSalida = QStringLiteral("01");
        // The sale condition stored just above under SI08130.
        factura.condicionVenta = QStringLiteral("30");
        factura.comisionVentas = QStringLiteral("E");
        // The statistics group whose row, SI181VE1, is added after this voucher.
        factura.grupoEstadisticas = QStringLiteral("VE");
        factura.direccionEstadisticas = QStringLiteral("+");
        factura.imputacion = QStringLiteral("4.1.01");
        fila(QStringLiteral("SI121F1"), CodigosComprobante::ArmoFuncion(factura, {}, {}));
        // The group's line names the statistic VMA, stored earlier for the other tables. Three
        // letters and 17 blanks put the text that follows at offset 20.
        fila(QStringLiteral("SI181VE1"), QStringLiteral("VMA") + QString(17, QLatin1Char(' ')) +
                                             QStringLiteral("Mensual-CLIENTE"));
        // Two numbers in one row: the first starts at offset 0 and the second at offset 16, with
        // eight blanks between them.
        fila(QStringLiteral("SI091FC0001A"), QStringLiteral("00000125        00000007"));
        fila(QStringLiteral("SI6411A000"), QStringLiteral(" FC  Factura"));
        fila(QStringLiteral("SI6411C001"), QStringLiteral("1001A0230 I"));
        fila(QStringLiteral("SI6411P001"), QStringLiteral("2050LN 05 NTOTAL"));
        fila(QStringLiteral("SI141FC11"),
             QStringLiteral("Original       S0010001") + QStringLiteral("11SORIGINAL       00") +
                 QStringLiteral("00100011") + QStringLiteral("1S") + QString(15, QLatin1Char(' ')) +
                 QStringLiteral("00N"));
        fila(QStringLiteral("SI24101"), QStringLiteral("Venta local"));
        fila(QStringLiteral("SI25101"), QStringLiteral("Compra local"));
        // Built only after all the rows are stored, so that its lists can find them.
        FRMComprobantes comprobantes;
        comprobantes.resize(1180, 820);
        const char *archivos[] = {
            "FRMComprobantes-Condiciones.png",    "FRMComprobantes-Codigos.png",
            "FRMComprobantes-Estadisticas.png",   "FRMComprobantes-Numeraciones.png",
            "FRMComprobantes-Formatos.png",       "FRMComprobantes-Copias.png",
            "FRMComprobantes-OperacionVenta.png", "FRMComprobantes-OperacionCompra.png"};
        // The pictures inside the loop are extra views of the tab just selected, taken before
        // moving to the next one.
        for (int tab = 0; tab < 8; ++tab) {
            comprobantes.SSTab1()->setCurrentIndex(tab);
            dibujo(comprobantes, archivos[tab]);
            if (tab == FRMComprobantes::Condiciones) {
                auto *cuotas = comprobantes.findChild<QTabWidget *>(QStringLiteral("SSTabCuotas"));
                // Page 0 already appears in the picture of the whole tab, so only the other two
                // are drawn.
                for (int pagina : {1, 2}) {
                    cuotas->setCurrentIndex(pagina);
                    dibujo(comprobantes, pagina == 1 ? "FRMComprobantes-Cuotas1.png"
                                                     : "FRMComprobantes-Cuotas2.png");
                }
            } else if (tab == FRMComprobantes::Codigos) {
                comprobantes.findChild<QTabWidget *>(QStringLiteral("SSTabCodigos"))
                    ->setCurrentIndex(1);
                dibujo(comprobantes, "FRMComprobantes-Codigos2.png");
            } else if (tab == FRMComprobantes::Formatos) {
                // The row must be selected before Continuo, which works on the current selection;
                // the picture shows the state it leaves.
                comprobantes.LSTDatos()->setCurrentRow(1);
                comprobantes.Continuo();
                dibujo(comprobantes, "FRMComprobantes-FormatoLinea.png");
            }
        }
    }
    {
        // In Brazil the operation types carry their fiscal operation code.
        DatosGenerales.PAIS = QStringLiteral("Z");
        // The description is padded to 20, so the fiscal code 610200 starts at offset 20.
        fila(QStringLiteral("SI24102"),
             QStringLiteral("Venta interestadual").leftJustified(20) + QStringLiteral("610200"));
        // A new window, constructed once the country is set, instead of the one used above.
        FRMComprobantes brasil;
        brasil.resize(1180, 820);
        brasil.SSTab1()->setCurrentIndex(FRMComprobantes::OperacionVenta);
        // Rows count from zero, so this is the second operation type, the one stored with a fiscal
        // code.
        brasil.LSTDatos()->setCurrentRow(1);
        dibujo(brasil, "FRMComprobantes-OperacionVenta-Z.png");
        DatosGenerales.PAIS.clear();
    }
    {
        // The tree is the main window's menu; one user with part of it allowed. The notices
        // of the empty company (no sellers) are answered, not shown.
        DialogosDePrueba avisos;
        // Set before the main window is built, so that whatever it places in the runtime folder
        // goes to the temporary one.
        qputenv("XDG_RUNTIME_DIR", empresa.path().toLocal8Bit());
        // It has to exist before the user maintenance, whose tree comes from its menu; declared
        // earlier, it also outlives that window.
        MDIMenuPrincipal principal;
        ArchivoUsuarios::Usuario venta;
        venta.Nombre = QStringLiteral("VENTA");
        venta.NombreCompleto = QStringLiteral("Ventas Mostrador");
        // Every position gets the same mark first, and the lines below change only some of them.
        venta.Derechos.fill('A');
        // A menu takes 250 positions and an entry ten. With 3 - 2 = 1 the base is 250, so the
        // seven entries fall on 250, 260 and so on up to 310.
        for (int item = 1; item <= 7; ++item)
            venta.Derechos[(3 - 2) * 250 + (item - 1) * 10] = char(0x80);
        // Position 261, the one right after the second entry's own mark at 260.
        venta.Derechos[250 + 10 + 1] = char(0x80);
        // The file must be written before the maintenance window is constructed, so that VENTA is
        // among the users it shows.
        ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, {}, {venta}, QStringLiteral("U"));
        // The name is padded to 28, which passes over the columns between it and the four final
        // marks and leaves those at offset 28.
        PerfilUsuario = QStringLiteral("ADMIN").leftJustified(28) + QStringLiteral("SSSS");
        FRMPassword usuarios;
        usuarios.resize(1100, 720);
        usuarios.show();
        // VENTA is looked up by name, so the picture does not depend on the order in which the
        // table lists the users.
        for (int f = 0; f < usuarios.Tabla()->CantidadFilas(); ++f)
            if (usuarios.Tabla()->Texto(f, 0) == QLatin1String("VENTA"))
                usuarios.Tabla()->setFilaActual(f);
        // Opens the second menu and its second entry before the loop reaches the option tab, so
        // that nested levels show in that picture.
        usuarios.TreeView()->topLevelItem(1)->setExpanded(true);
        usuarios.TreeView()->topLevelItem(1)->child(1)->setExpanded(true);
        // Every tab: the properties, the option tree and the three lists of restricted codes.
        for (int tab = 0; tab < usuarios.TABDatos()->count(); ++tab) {
            usuarios.TABDatos()->setCurrentIndex(tab);
            // The option tree, tab 1, gets a name of its own; the other tabs use their index, as
            // in FRMPassword-0.png and FRMPassword-2.png.
            const QString archivo = tab == 1 ? QStringLiteral("FRMPassword-Opciones.png")
                                             : QStringLiteral("FRMPassword-%1.png").arg(tab);
            if (!GuardoCaptura(usuarios, carpeta + archivo))
                estado = 1;
        }
    }
    // The windows are destroyed by now, as each lived in its own block. The global connections are
    // closed before the temporary folder and the application go away.
    ConexionGestionData.reset();
    ConexionGestion.reset();
    return estado;
}
