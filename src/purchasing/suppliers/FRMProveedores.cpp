/*
 * Lists, edits and stores suppliers in one window: the first tab is a grid for a code range, the
 * other four hold one supplier's fields. The constructor describes those fields as data, builds
 * them into m_campos and gives MaestroPartes the callbacks that read, show, blank and enable.
 * MuestroProveedor takes the record m_proveedor and the side rows of m_datos to the controls;
 * PasoDatosProveedor brings them back for Acepto to check and save. The Regla methods enable
 * fields from the values of others, so they must run after those values are set.
 */
#include "FRMProveedores.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "CajaProveedor.h"
#include "CamposAuxiliares.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultasTablas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "GrillaArreglo.h"
#include "GrillaProveedores.h"
#include "GrillasDeParte.h"
#include "ListaOpciones.h"
#include "MaestroPartes.h"
#include "NumerosYParametros.h"
#include "RangoCodigos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCampos.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselPercepcionesGrilla.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesTeclado.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;
using CampoProveedor = GrabacionProveedor::Campo;

Campos::Campo TextoDe(const QString &nombre, const QString &etiqueta, int largo,
                      const char *columna)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .tipo = Tipo::Texto,
            .largo = largo,
            .columna = QString::fromLatin1(columna)};
}
// Names and columns are plain ASCII and read as Latin-1, while the caption is read as UTF-8
// because it may carry accents; mixing the two would spoil captions such as "&Razón Social".
Campos::Campo TextoDe(const char *nombre, const char *etiqueta, int largo, const char *columna)
{
    return TextoDe(QString::fromLatin1(nombre), QString::fromUtf8(etiqueta), largo, columna);
}

// The counterpart of TextoDe for the other kinds of field. No length is given, and the mask
// matters to the numbers, as in "##0.00"; an empty mask leaves the field without one.
Campos::Campo De(const QString &nombre, const QString &etiqueta, Tipo tipo, const char *columna,
                 const char *mascara = "")
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .tipo = tipo,
            .mascara = QString::fromLatin1(mascara),
            .columna = QString::fromLatin1(columna)};
}
Campos::Campo De(const char *nombre, const char *etiqueta, Tipo tipo, const char *columna,
                 const char *mascara = "")
{
    return De(QString::fromLatin1(nombre), QString::fromUtf8(etiqueta), tipo, columna, mascara);
}

// Names one control of a numbered row: Indice("COMJurisdiccion", 2) gives "COMJurisdiccion_2".
// Controls count from 0, but the gross-income columns count from 1, so that control belongs to
// JURISDICCION3.
QString Indice(const char *nombre, int i)
{
    return QString::fromLatin1(nombre) + QLatin1Char('_') + QString::number(i);
}

// These captions double as keys: the field descriptions name their page by them and Pagina finds
// the page by the same text. Use the constants, never a retyped caption.
const QString kPestania[] = {
    QStringLiteral("&Proveedores"), QString::fromUtf8("&Propiedades &1 de 4"),
    QString::fromUtf8("&Propiedades &2 de 4"), QString::fromUtf8("&Propiedades &3 de 4"),
    QString::fromUtf8("&Propiedades &4 de 4")};
// The frame texts are keys as well. PreparoPais may give a frame another title, yet
// HabilitarCampos and PasoDatosProveedor go on asking Marco for it by the constant, so these are
// not necessarily what the user reads.
const QString kRetenciones = QStringLiteral("Retenciones");
const QString kGanancias = QStringLiteral("Ganancias");
const QString kSuss = QStringLiteral("Con destino al S.U.S.S.");
const QString kIngresosBrutos = QStringLiteral("Ingresos Brutos");
const QString kPercepcion = QStringLiteral("Percepción de Ingresos Brutos");

// What the company's country changes in the window: the captions of the printing
// authorisation (empty: as designed), whether it and the fiscal kind are shown, the country
// name proposed, whether perceptions apply, the withholding frames' captions (empty: as
// designed), and whether the VAT option, the S.U.S.S. frame and the gross-income frame apply.
struct PaisProveedor
{
    // Compared with the trimmed PAIS of the company; the empty letter is Argentina's, whose code
    // is blank.
    const char *letra;
    // Both captions are filled or both empty in a row, since PreparoPais tests only the first
    // before it sets the two.
    const char *vencimientoCai, *numeroCai;
    bool conCai, conFiscal;
    const char *nombre;
    bool conPercepcion;
    const char *ganancias, *ingresosBrutos;
    // conRetenciones governs the four withholding frames together in HabilitarCampos, and conSuss
    // and conIngresosBrutos narrow it for their own frames. conSuss also decides whether the two
    // gross-income rate fields are shown.
    bool conIva, conSuss, conIngresosBrutos, conRetenciones;
};
// Argentina must stay the first row, because PaisDeLaEmpresa falls back on row 0 for a letter the
// table does not have.
const PaisProveedor kPaises[] = {
    {"", "", "", true, true, "Argentina", true, "", "", true, true, true, true},
    {"P", "Vto. Timbrado", "Nº Timbrado", true, true, "Paraguay", false, "", "", true, false, false,
     true},
    {"B", "Vto.Autorización", "Nro.Autorización", true, true, "Bolivia", false, "IBE", "IT", false,
     false, true, true},
    {"C", "", "", false, true, "Chile", false, "Rentas", "", false, false, false, true},
    {"R", "", "", false, false, "Peru", false, "4ta.Categoria", "Solidaridad", false, false, true,
     true},
    {"U", "", "", false, false, "Uruguay", false, "", "", false, false, false, false},
    {"Z", "", "", false, false, "Brasil", false, "", "", false, false, false, false},
    {"M", "", "", false, false, "Mexico", false, "", "", false, false, false, false}};

// A PAIS of "P " is trimmed to "P" and gives the Paraguay row; a letter such as "X" matches none
// and gives row 0. The result refers to the constant table, so it can be held without copying.
const PaisProveedor &PaisDeLaEmpresa()
{
    for (const PaisProveedor &p : kPaises)
        if (DatosGenerales.PAIS.trimmed() == QLatin1String(p.letra))
            return p;
    return kPaises[0];
}

// The accounting fields, each local one beside its foreign one, and what their lookup offers.
const ConsultasTablas::ParContable kImputacionesProveedor[] = {
    {"TXTImputacionML_0", "TXTImputacionME_0", "CTA"},
    {"TXTCostosML_0", "TXTCostosME_0", "CC"},
    {"TXTANegocioML_0", "TXTANegocioME_0", "AN"},
    {"TXTImputacionML_1", "TXTImputacionME_1", "CTA"},
    {"TXTCostosML_1", "TXTCostosME_1", "CC"},
    {"TXTANegocioML_1", "TXTANegocioME_1", "AN"}};

} // namespace

// The steps depend on their order. The fields must exist before their lists are filled, the lists
// must be full before PreparoPais and LimpioCampos choose values in them, and most rules are
// connected after the filling so that adding items does not run them.
FRMProveedores::FRMProveedores(QWidget *padre)
    : QWidget(padre), m_mails(6, 2), TABDatos(new QTabWidget), m_tabla(new BrowseGrid),
      CMDContinuar(new QPushButton(QStringLiteral("Ac&eptar"))), TBLMails(new GrillaArreglo),
      TBLProvincias(new GrillaArreglo),
      CMDCompSoc(new QPushButton(QString::fromUtf8("Composición Societaria"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMProveedores"));
    setWindowTitle(GrabacionProveedor::kTitulo);
    m_proveedor.setConexionActiva(*ConexionGestion);
    // The callbacks catch this and look at m_campos only when they are called, so they can be
    // handed over before the fields exist. None of those that use the fields may be run before
    // m_campos is built further down.
    m_maestro = new MaestroPartes(
        *this, *m_tabla,
        {.tipo = QStringLiteral("P"),
         .seccion = QStringLiteral("PROVEEDORES"),
         .formulario = QStringLiteral("PR"),
         .barraRenumerar = 8,
         .barraMail = 7,
         .opcionSaldo = QStringLiteral("9"),
         .ventanaDeCorreo = true,
         .etiquetaNuevo = Qt::CaseInsensitive},
        {.continuo = [this] { Continuo(); },
         .email = [this] { return m_campos->Valor(QStringLiteral("TXTEMail")).toString(); },
         .existe =
             [](const QString &numero) {
                 // The check uses a record of its own, so that asking about another number leaves
                 // the supplier held in m_proveedor, and shown in the tabs, as it was.
                 ClsProveedo p;
                 p.setConexionActiva(*ConexionGestion);
                 return p.Existe(numero);
             },
         .elimino =
             [this](const QString &numero) { GrabacionProveedor::Elimino(m_proveedor, numero); },
         .auditoRenumeracion = GrabacionProveedor::AuditoRenumeracion,
         .esSaldo = GrillaProveedores::EsSaldo,
         .select = GrillaProveedores::Select,
         .habilito = [this] { HabilitarCampos(); },
         .leo =
             [this](const QString &numero, bool modificar) {
                 // A failed read leaves at once, so the number last shown still names a supplier
                 // that was really read.
                 if (!m_proveedor.Leer(numero, modificar))
                     return false;
                 // Only a read for display moves this number; one for modification leaves it. It
                 // is later passed to PropongoProximoCodigo when a double click on the number asks
                 // for a new code.
                 if (!modificar)
                     m_ultimoMostrado = numero;
                 return true;
             },
         .muestro = [this] { MuestroProveedor(); },
         .nuevo = [this](bool copia) { Nuevo(copia); },
         .sinEditar =
             [this] {
                 // The marks of the three side lists (mails, jurisdictions, partners) are cleared
                 // together. They live in m_datos, which is what the check and the save receive.
                 m_datos.mailsEditados = m_datos.provinciasEditadas = m_datos.integrantesEditados =
                     false;
             },
         .codigo = [this] { return m_proveedor.NUMERO(); }});
    TABDatos->setObjectName(QStringLiteral("TABDatos"));

    // Tab 0: the range and the grid.
    QWidget *lista = m_maestro->Lista(TXTDHProveedor, QStringLiteral("TXTDHProveedor"),
                                      RangoCodigos::LongitudCodigo(QStringLiteral("P")),
                                      *CMDContinuar, [this](int i) {
                                          // Focus moves on only when a supplier was chosen. A
                                          // cancelled lookup, or Shift, which opens the supplier
                                          // window instead, makes Consulto return false and leaves
                                          // the focus where it is.
                                          if (CajaProveedor::Consulto(*TXTDHProveedor[i]))
                                              RutinasGenerales::PasoSiguienteControl(this);
                                      });
    TABDatos->addTab(lista, kPestania[0]);
    m_maestro->Columnas(GrillaProveedores::Columnas());

    // The three tax captions come from the installation's settings, with a built-in wording for an
    // empty one. They are read once, here, so a window already open keeps the captions it was
    // built with.
    const QString cuit =
        EtiquetaIdTributaria.isEmpty() ? QStringLiteral("C.U.I.T.") : EtiquetaIdTributaria;
    const QString region =
        EtiquetaJurisdiccion.isEmpty() ? QStringLiteral("Provincia") : EtiquetaJurisdiccion;
    const QString segundo = EtiquetaIngresosBrutos.isEmpty() ? QStringLiteral("Ingresos Brutos")
                                                             : EtiquetaIngresosBrutos;
    std::vector<Campos::Campo> campos;
    // Stamps the page and the frame on a group of descriptions and moves them to the end of
    // campos, so the order of these calls is the order of the descriptions. An empty frame text
    // leaves the fields on the page itself.
    const auto en = [&campos](const QString &pestania, const QString &marco,
                              std::vector<Campos::Campo> pagina) {
        for (Campos::Campo &c : pagina) {
            c.pestania = pestania;
            c.marco = marco;
            campos.push_back(std::move(c));
        }
    };
    // Each description links a control name with a column. The name is how the rules, the event
    // filter and the focus table find the control, so renaming one means changing those texts too;
    // the compiler will not notice a name left behind.
    en(kPestania[1], {},
       {TextoDe("TXTNumero", "&Número", 7, "NUMERO"),
        TextoDe("TXTRazonSocial", "&Razón Social", 40, "RAZONSOC"),
        TextoDe("TXTDireccion", "&Dirección", 30, "DIRECCION"),
        TextoDe("TXTLocalidad", "&Localidad", 30, "LOCALIDAD"),
        TextoDe("TXTCodPostal", "Có&digo Postal", 8, "CODPOSTAL"),
        De(QStringLiteral("COMProvincia"), region, Tipo::Combo, "PROVINCIA"),
        TextoDe("TXTPais", "Paí&s", 20, "PAIS"),
        De("COMCodImpuesto", "Código &Impuesto", Tipo::Combo, "IMPUESTO"),
        TextoDe(QStringLiteral("TXTCuit"), cuit, 15, "CUIT"),
        De(QStringLiteral("COMCodCuit"), QStringLiteral("Código ") + cuit, Tipo::Combo,
           "CODIGOCUIT"),
        TextoDe(QStringLiteral("TXTIngrBrutos"), segundo, 15, "IGRBRT"),
        TextoDe("TXTTelefonos", "&Teléfono(s)", 20, "TELEFONOS"),
        De("TXTDescuento", "&Bonificación", Tipo::Numero, "DESCUENTO", "##0.00"),
        De("COMCodFactura", "Código &Factura", Tipo::Combo, "CODFACT"),
        De("COMCondVenta", "Condición &Venta", Tipo::Combo, "CONDCPA"),
        De("COMTransporte", "&Transporte", Tipo::Combo, "TRANSPORTE"),
        De("TXTFechaUltVta", "&Ultima Compra", Tipo::Fecha, "FECULTVTA"),
        De("TXTFecInhab", "&Inhabilitación", Tipo::Fecha, "FECINHAB"),
        TextoDe("TXTAgrupamiento", "A&grupamiento", 7, "AGRUPA"),
        De(QStringLiteral("SPNConstancia"), QStringLiteral("Constancia ") + cuit, Tipo::Giro,
           "CONSTANCIA"),
        De("CHKGeneraEst", "&Genera Estadísticas", Tipo::Casilla, "GENERAEST"),
        De("COMClasificacion", "Cla&sificación", Tipo::Combo, "SERVICIOS"),
        TextoDe("TXTOrden", "&Orden Cheque", 40, "ORDENCHEQ"),
        TextoDe("TXTOrdenBonos", "&Orden Bonos", 40, "ORDENBONO"),
        De("COMMoneda", "&Tercer Moneda", Tipo::Combo, "TERCERMONEDA"),
        TextoDe("TXTCodOtrSis", "Código Otro &Sistema", 12, "CODOTRSIS"),
        De("COMFiscal", "C&omprobante", Tipo::Combo, "FISCAL"),
        TextoDe("TXTCAI", "Número CA&I", 20, "CAI"),
        De("TXTVTOCAI", "&Vencimiento CAI", Tipo::Fecha, "VTOCAI")});

    // Tab 2: the withholdings.
    en(kPestania[2], kRetenciones,
       {De("OPTIVA", "&I.V.A.", Tipo::Opciones, "RETIVA"),
        De("TXTHastaFecha_1", "Hasta &Fecha", Tipo::Fecha, "FECVTOIVA"),
        De("TXTExclusionIva", "% &Exclusión", Tipo::Numero, "EXCLUSIONIVA", "##0.00"),
        De("TXTHastaFecha_2", "Hasta &Fecha", Tipo::Fecha, "FECVTOEXI")});
    // The suffix of TXTHastaFecha says nothing about position: 1 and 2 are in the I.V.A. group, 0
    // and 4 in this frame, 5 in S.U.S.S. and 3 among the bank data. A rule on a date must go by
    // its column: ReglaIva empties number 2, which is FECVTOEXI.
    en(kPestania[2], kGanancias,
       {De("COMGanancias", "Có&digo", Tipo::Combo, "RETGAN"),
        De("TXTHastaFecha_0", "Hasta &Fecha", Tipo::Fecha, "FECVTOGAN"),
        De("TXTExclusionGan", "% &Exclusión", Tipo::Numero, "EXCLUSIONGAN", "##0.00"),
        De("TXTHastaFecha_4", "Hasta &Fecha", Tipo::Fecha, "FECVTOEXG")});
    en(kPestania[2], kSuss,
       {De("CHKSUSS", "&General de Contribuciones", Tipo::Casilla, "RETSUSS"),
        De("CHKSeguridad", "Servicio de Se&guridad", Tipo::Casilla, "RETSEGUR"),
        De("CHKLimpieza", "Servicio de &Limpieza", Tipo::Casilla, "RETLIM"),
        De("CHKConstructoras", "C&onstructoras", Tipo::Casilla, "RETCONSTRU"),
        De("CHKEventuales", "&Eventuales", Tipo::Casilla, "RETSUS"),
        De("TXTHastaFecha_5", "Hasta &Fecha", Tipo::Fecha, "FECVTOSUSS")});
    std::vector<Campos::Campo> ingresos;
    for (int i = 0; i < 6; ++i) {
        // The column number is one more than the control's: i = 0 joins COMJurisdiccion_0 to
        // JURISDICCION1, and i = 5 joins TXTHastaFechaIB_5 to FECVTOIB6. MuestroProveedor and
        // PasoDatosProveedor rely on the same shift.
        const QByteArray n = QByteArray::number(i + 1);
        // The temporary byte array lives until the whole call ends, and De copies its text into a
        // QString, so the pointer from constData is not used after it has gone.
        ingresos.push_back(De(Indice("COMJurisdiccion", i), QString::fromUtf8("&Jurisdicción"),
                              Tipo::Combo, QByteArray("JURISDICCION" + n).constData()));
        ingresos.push_back(De(Indice("COMIngresosBrutos", i), QString::fromUtf8("Código"),
                              Tipo::Combo, QByteArray("CODIGOIB" + n).constData()));
        // Marks the field just added as standing beside the one before it, so each of the six rows
        // reads jurisdiction, code and date. It must follow its own push_back, as it acts on the
        // last element.
        ingresos.back().alLado = true;
        ingresos.push_back(De(Indice("TXTHastaFechaIB", i), QStringLiteral("Hasta Fecha"),
                              Tipo::Fecha, QByteArray("FECVTOIB" + n).constData()));
        ingresos.back().alLado = true;
    }
    ingresos.push_back(De("TXTRetIIBBBA", "Alícuota Retención IIBB Pcia. Bs.As.", Tipo::Numero,
                          "RETIIBBBA", "##0.00"));
    ingresos.push_back(De("TXTRetIIBBCF", "Alícuota Retención IIBB C.A.B.A.", Tipo::Numero,
                          "RETIIBBCF", "##0.00"));
    en(kPestania[2], kIngresosBrutos, std::move(ingresos));

    // Tab 3.
    en(kPestania[3], {},
       {TextoDe("TXTEMail", "E-&Mail", 50, "EMAIL"), TextoDe("TXTWEB", "&WEB", 50, "WEB")});
    en(kPestania[3], QString::fromUtf8("Soporte Magnético Bancos"),
       {De("COMFormaPago", "&Forma de Pago", Tipo::Combo, "FORMAPAGO"),
        TextoDe("TXTCuenta", "C&uenta o Sucursal o CBU", 30, "CUENTA"),
        De("TXTHastaFecha_3", "&Fecha Información", Tipo::Fecha, "FECINFBCO")});

    // Tab 4: the accounts of each currency, a debit row and a credit row.
    for (const auto &[marco, moneda, columnas] :
         {std::tuple{"Imputaciones Moneda Local", "ML",
                     std::array{"IMPUTACML", "CCOSTOSML", "ANEGOCIOML", "IMPUTACRML", "CCOSTOSRML",
                                "ANEGOCIORML"}},
          std::tuple{"Imputaciones Moneda Extranjera", "ME",
                     std::array{"IMPUTACME", "CCOSTOSME", "ANEGOCIOME", "IMPUTACRME", "CCOSTOSRME",
                                "ANEGOCIORME"}}}) {
        std::vector<Campos::Campo> cuentas;
        // columnas holds the debit triple and then the credit triple, so a row starts at fila * 3.
        // For fila 1 the cost centre is index 4, which ties TXTCostosML_1 to CCOSTOSRML. The names
        // built here must be those listed in kImputacionesProveedor.
        for (int fila = 0; fila < 2; ++fila) {
            const QString lado =
                fila == 0 ? QString::fromUtf8("Débito ") : QString::fromUtf8("Crédito ");
            const QString m = QString::fromLatin1(moneda);
            cuentas.push_back(TextoDe(
                QStringLiteral("TXTImputacion") + m + QLatin1Char('_') + QString::number(fila),
                lado + QStringLiteral("C&uenta"), 12, columnas[std::size_t(fila * 3)]));
            cuentas.push_back(
                TextoDe(QStringLiteral("TXTCostos") + m + QLatin1Char('_') + QString::number(fila),
                        QStringLiteral("Centro C&ostos"), 12, columnas[std::size_t(fila * 3 + 1)]));
            cuentas.back().alLado = true;
            cuentas.push_back(TextoDe(
                QStringLiteral("TXTANegocio") + m + QLatin1Char('_') + QString::number(fila),
                QStringLiteral("&Area Negocio"), 12, columnas[std::size_t(fila * 3 + 2)]));
            cuentas.back().alLado = true;
        }
        en(kPestania[4], QString::fromUtf8(marco), std::move(cuentas));
    }
    en(kPestania[4], kPercepcion, {De("COMFormaCalc", "Situación", Tipo::Combo, "CALCPIBPR")});
    // One letter for each option of the VAT list, in the order the options are added below: N for
    // "No Retener", A for the agent, 1 and 2 for the regimes. It has to be set now, before the
    // descriptions are moved into the table.
    for (Campos::Campo &c : campos)
        if (c.nombre == QLatin1String("OPTIVA"))
            c.letras = QStringLiteral("NA12");
    // From here on Control finds the fields; until now it returned null. The descriptions have
    // been moved out, so campos must not be read again.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos), TABDatos);
    RutinasGenerales::LimitoAColumnas(*m_campos, QStringLiteral("PROVEEDO"));
    m_campos->Control<QSpinBox>(QStringLiteral("SPNConstancia"))->setRange(0, 9);

    // Widgets made without a parent get one when they enter a layout that is installed on a
    // widget, and are then deleted with it. A widget left out of these layouts would belong to
    // nobody.
    m_campos->Marco(kIngresosBrutos)->layout()->addWidget(CMDCompSoc);
    CMDCompSoc->setObjectName(QStringLiteral("CMDCompSoc"));
    TBLMails->setObjectName(QStringLiteral("TBLMails"));
    TBLProvincias->setObjectName(QStringLiteral("TBLProvincias"));
    m_auxiliares = new CamposAuxiliares(QStringLiteral("P"));
    auto *mails = new QGroupBox(QStringLiteral("Enviar Por E-Mail"));
    (new QVBoxLayout(mails))->addWidget(TBLMails);
    m_campos->Pagina(kPestania[3])->layout()->addWidget(m_auxiliares);
    m_campos->Pagina(kPestania[3])->layout()->addWidget(mails);
    auto *jurisdicciones = new QLabel(QStringLiteral("Jurisdicciones a Percibir"));
    m_campos->Marco(kPercepcion)->layout()->addWidget(jurisdicciones);
    m_campos->Marco(kPercepcion)->layout()->addWidget(TBLProvincias);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TABDatos, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar, {CMDContinuar}));
    RutinasGenerales::InicializoFormulario(this);

    // The lists of the fields.
    const auto combo = [this](const QString &nombre) {
        // Gives null for a name that is not a multi-column combo, and its users here dereference
        // the result directly. Call it only with names declared as Tipo::Combo above.
        return qobject_cast<ComboMultiColumna *>(Control(nombre));
    };
    // Each row becomes one CargoComboTablas call: the control, the family of the general tables,
    // the widths of code and text, and the filter, empty for none. Another list taken from those
    // tables needs only a row.
    const std::tuple<const char *, const char *, int, int, const char *> familias[] = {
        {"COMProvincia", "03", 2, 20, ""},  {"COMCodImpuesto", "02", 2, 15, "IP"},
        {"COMCodCuit", "21", 2, 15, ""},    {"COMCodFactura", "12", 2, 15, "ABMP"},
        {"COMCondVenta", "08", 2, 20, "C"}, {"COMTransporte", "07", 3, 30, ""},
        {"COMGanancias", "49", 1, 15, ""},  {"COMMoneda", "77", 1, 15, ""}};
    for (const auto &[nombre, familia, codigo, texto, filtro] : familias)
        RutinasDorsel::CargoComboTablas(*combo(QString::fromLatin1(nombre)),
                                        QString::fromLatin1(familia), codigo, texto,
                                        QString::fromLatin1(filtro));
    // The code stands before the semicolon and the caption after it, so this entry has an empty
    // code and lets a supplier have no third currency.
    combo(QStringLiteral("COMMoneda"))->AddItem(QStringLiteral(";Ninguna"));
    combo(QStringLiteral("COMMoneda"))->setListIndex(0);
    RutinasDorsel::CargoComboClasificacionCompra(*combo(QStringLiteral("COMClasificacion")));
    // The fiscal kind is kept by its letter, after the caption.
    combo(QStringLiteral("COMFiscal"))->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    RutinasDorsel::CargoComboTipoFiscal(*combo(QStringLiteral("COMFiscal")), true,
                                        DatosGenerales.PAIS);
    RutinasDorsel::CargoComboCalculoPercepcion(*combo(QStringLiteral("COMFormaCalc")));
    // Again code, semicolon, caption: "CB" is the value kept for "Retira en Casa Central del
    // Banco". COMFiscal above is set up the other way round, with its letter after the caption, so
    // items cannot be carried between them unchanged.
    for (const char *item :
         {";Ninguno", "SC;Retira en la empresa", "CB;Retira en Casa Central del Banco",
          "SB;Retira en Sucursal del Banco", "CO;Retira en Sucursal de Correo Privado",
          "AC;Acreditación en Cuenta mismo Banco", "AB;Acreditación en Cuenta otro Banco"})
        combo(QStringLiteral("COMFormaPago"))->AddItem(QString::fromUtf8(item));
    combo(QStringLiteral("COMFormaPago"))->setListIndex(0);
    if (auto *iva = m_campos->Control<ListaOpciones>(QStringLiteral("OPTIVA"))) {
        for (const char *t : {"No Retener", "Agente de Retención", "Régimen 1 General",
                              "Régimen 2 Sustitutiva (100 %)"})
            iva->AddItem(QString::fromUtf8(t));
        // A company with a nonzero MinimoFACRG615 starts on option 2, "Régimen 1 General", any
        // other on "No Retener". This is set before the signal is connected, and the constructor
        // runs ReglaIva once at its end.
        iva->setListIndex(DatosGenerales.MinimoFACRG615 != 0 ? 2 : 0);
        connect(iva, &ListaOpciones::Cambio, this, &FRMProveedores::ReglaIva);
    }
    RutinasDorsel::ConfiguroCampoCUIT(*m_campos->Control<QLineEdit>(QStringLiteral("TXTCuit")),
                                      DatosGenerales.PAIS);
    RutinasDorsel::ConfiguroCampoIIBB(
        *m_campos->Control<QLineEdit>(QStringLiteral("TXTIngrBrutos")), DatosGenerales.PAIS);
    // Comes after the lists are filled, as it sets the VAT option, and before LimpioCampos, which
    // does not touch TXTPais, so the country name proposed here is still there when the window
    // opens.
    PreparoPais();

    // The two grids are fed differently. The jurisdictions are edited in m_datos.provincias
    // itself, while the mails have their own array m_mails, copied from m_datos.mails on showing
    // and back to it before the save. The lambda reads the e-mail as it stands when asked, not as
    // it is now.
    GrillasDeParte::Preparo(*this, QStringLiteral("P"), *TBLMails, m_mails, m_datos.mailsEditados,
                            *TBLProvincias, m_datos.provincias, m_datos.provinciasEditadas, [this] {
                                return m_campos->Valor(QStringLiteral("TXTEMail")).toString();
                            });

    m_maestro->Conecto(*TABDatos, *CMDAceptar, *Control(QStringLiteral("TXTNumero")),
                       *Control(QStringLiteral("TXTRazonSocial")));
    // The filter goes on the inner view, because that is the object eventFilter compares with
    // before it passes a key to TeclaProvincias.
    TBLProvincias->Vista()->installEventFilter(this);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMProveedores::Continuo);
    // Accepting goes through Acepto, since the fields must be gathered and checked first;
    // cancelling needs nothing from this class and goes straight to m_maestro.
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMProveedores::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, m_maestro, &MaestroPartes::Cancelo);
    connect(CMDCompSoc, &QPushButton::clicked, this, &FRMProveedores::ComposicionSocietaria);
    for (const char *nombre :
         {"TXTNumero", "TXTRazonSocial", "TXTEMail", "TXTWEB", "TXTCodOtrSis", "TXTDescuento"})
        Control(QString::fromLatin1(nombre))->installEventFilter(this);
    // An invalid disabling date is told as information, every other date as a warning.
    RutinasGenerales::PreparoFecha(*this,
                                   *m_campos->Control<EditFecha>(QStringLiteral("TXTFecInhab")),
                                   CMDCancelar, Dialogos::Icono::Informacion);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar,
                                            Dialogos::Icono::Exclamacion);
    // The five percentages have a range of -100 to 100, so a negative one is an admitted entry and
    // code that uses them must not take them as positive.
    for (const char *nombre :
         {"TXTDescuento", "TXTExclusionIva", "TXTExclusionGan", "TXTRetIIBBBA", "TXTRetIIBBCF"})
        RutinasGenerales::ControloRango(*this,
                                        *m_campos->Control<EditNumero>(QString::fromLatin1(nombre)),
                                        -100, 100, CMDCancelar);
    auto *numero = m_campos->Control<QLineEdit>(QStringLiteral("TXTNumero"));
    // The lookup runs only while the number can be edited, so the code of a supplier being
    // modified cannot be replaced by it. After a choice end(false) puts the cursor behind the text
    // without selecting it, ready for more characters.
    AlClicDerecho(numero, [numero](Qt::KeyboardModifiers) {
        if (numero->isEnabled() &&
            RutinasPemrin::ConsultoTablas(*numero, QStringLiteral("SI831"), 6, 20))
            numero->end(false);
    });
    ConsultasTablas::ConConsultasContables(kImputacionesProveedor, [this](const QString &nombre) {
        return qobject_cast<QLineEdit *>(Control(nombre));
    });
    // Tab 0 may be followed only while it is enabled; the field tabs may be followed at any time.
    // Without the test, focus reaching a field of the list could bring forward a tab that is
    // barred.
    RutinasGenerales::PestaniasSiguenAlFoco(
        *TABDatos, [this](int pagina) { return pagina != 0 || TABDatos->isTabEnabled(0); });
    connect(combo(QStringLiteral("COMClasificacion")), &QComboBox::currentIndexChanged, this,
            &FRMProveedores::ReglaClasificacion);
    connect(combo(QStringLiteral("COMFiscal")), &QComboBox::currentIndexChanged, this,
            &FRMProveedores::ReglaFiscal);
    connect(combo(QStringLiteral("COMFormaCalc")), &QComboBox::currentIndexChanged, this,
            &FRMProveedores::ReglaFormaCalculo);
    connect(m_campos->Control<QCheckBox>(QStringLiteral("CHKConstructoras")), &QCheckBox::toggled,
            this, &FRMProveedores::ReglaConstructoras);
    // The row number is captured by value, so each of the six connections keeps its own; a capture
    // by reference would leave all of them with a variable that no longer exists.
    for (int i = 0; i < 6; ++i)
        connect(combo(Indice("COMJurisdiccion", i)), &QComboBox::currentIndexChanged, this,
                [this, i] { ReglaJurisdiccion(i); });
    CMDAceptar->setEnabled(false);
    // LimpioCampos runs the classification, fiscal and calculation rules itself, and PreparoPais
    // has run the one for the jurisdictions. The VAT and builders' rules are in neither, so they
    // are called here to bring those controls into line with their starting values.
    LimpioCampos();
    ReglaIva();
    ReglaConstructoras();
    TABDatos->setCurrentIndex(0);
}

// Kept in this file because deleting m_campos needs the complete type of Campos::Tabla.
FRMProveedores::~FRMProveedores() = default;

QWidget *FRMProveedores::Control(const QString &nombre) const
{
    // The range's fields filter their events before the tabs' fields are built.
    return m_campos != nullptr ? m_campos->Control(nombre) : nullptr;
}

// Applies the company's row of kPaises, once for the window. Fields are hidden, frames disabled or
// retitled, and then the jurisdiction rules are run. HabilitarCampos later sets the withholding
// frames again, so a country condition on them has to be present in both methods.
void FRMProveedores::PreparoPais()
{
    const PaisProveedor &pais = PaisDeLaEmpresa();
    m_campos->setValor(QStringLiteral("TXTPais"), QString::fromLatin1(pais.nombre));
    // An empty text begins with its closing zero, so this tests whether the table gives a caption
    // at all; if not, the wording of the field description stays.
    if (*pais.vencimientoCai) {
        m_campos->Etiqueta(QStringLiteral("TXTVTOCAI"))
            ->setText(QString::fromUtf8(pais.vencimientoCai));
        m_campos->Etiqueta(QStringLiteral("TXTCAI"))->setText(QString::fromUtf8(pais.numeroCai));
    }
    if (!pais.conCai) {
        m_campos->Oculto(QStringLiteral("TXTCAI"));
        m_campos->Oculto(QStringLiteral("TXTVTOCAI"));
    }
    if (!pais.conFiscal)
        m_campos->Oculto(QStringLiteral("COMFiscal"));
    // In Bolivia the authorisation number is digits and hyphens.
    if (DatosGenerales.PAIS == QLatin1String("B"))
        m_campos->Control<QLineEdit>(QStringLiteral("TXTCAI"))
            ->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9-]*")), this));
    m_campos->Marco(kPercepcion)->setVisible(pais.conPercepcion);
    if (*pais.ganancias)
        m_campos->Marco(kGanancias)->setTitle(QString::fromUtf8(pais.ganancias));
    if (*pais.ingresosBrutos)
        m_campos->Marco(kIngresosBrutos)->setTitle(QString::fromUtf8(pais.ingresosBrutos));
    auto *iva = m_campos->Control<ListaOpciones>(QStringLiteral("OPTIVA"));
    if (!pais.conIva) {
        // Index 0 is "No Retener". The option is fixed there and disabled rather than hidden, so
        // the field still has a definite value when the record is filled.
        iva->setListIndex(0);
        iva->setEnabled(false);
    }
    m_campos->Marco(kSuss)->setEnabled(pais.conSuss);
    // These rates follow conSuss, which is true only in the Argentina row. Hiding them matters as
    // well as disabling them, because ReglaJurisdiccion sets their enabled state again whenever a
    // jurisdiction changes.
    for (const char *nombre : {"TXTRetIIBBBA", "TXTRetIIBBCF"}) {
        m_campos->Control(QString::fromLatin1(nombre))->setEnabled(pais.conSuss);
        if (!pais.conSuss)
            m_campos->Oculto(QString::fromLatin1(nombre));
    }
    m_campos->Marco(kIngresosBrutos)->setEnabled(pais.conIngresosBrutos);
    for (int i = 0; i < 6; ++i) {
        auto *jurisdiccion =
            qobject_cast<ComboMultiColumna *>(Control(Indice("COMJurisdiccion", i)));
        if (pais.conIngresosBrutos)
            RutinasDorsel::CargoComboJurisdicciones(*jurisdiccion, true, false, false);
        // Run for all six rows even where the list was not loaded: an unfilled list yields an
        // empty jurisdiction, and the rule then disables the regime, the date and the two rates.
        ReglaJurisdiccion(i);
    }
    // The partnership button: in Argentina only when the company applies the partnerships'
    // withholding.
    if (DatosGenerales.PAIS.trimmed().isEmpty())
        CMDCompSoc->setVisible(DatosGenerales.RG2682 == QLatin1String("S"));
}

// Called through the habilito callback. Bloqueos holds one letter per position, counted from 1,
// and "S" bars it: with "NNNSN", position 4 reads index 3, finds "S" and disables TXTDescuento. A
// text too short for a position gives an empty piece, which bars nothing.
void FRMProveedores::HabilitarCampos()
{
    const auto barrado = [this](int posicion) {
        return m_maestro->Bloqueos().mid(posicion - 1, 1) == QLatin1String("S");
    };
    const std::pair<int, const char *> bloqueables[] = {
        {4, "TXTDescuento"}, {5, "COMCondVenta"}, {9, "TXTFecInhab"}};
    for (const auto &[posicion, nombre] : bloqueables)
        Control(QString::fromLatin1(nombre))->setEnabled(!barrado(posicion));
    // Position 6 bars all the withholding frames at once, whatever the country. The country
    // conditions are repeated in the loop because setEnabled replaces the state left by
    // PreparoPais: in Bolivia, without them, the S.U.S.S. frame would come back enabled.
    const bool retenciones = PaisDeLaEmpresa().conRetenciones && !barrado(6);
    for (const QString &marco : {kRetenciones, kGanancias, kSuss, kIngresosBrutos})
        if (QGroupBox *m = m_campos->Marco(marco))
            m->setEnabled(retenciones && (marco != kSuss || PaisDeLaEmpresa().conSuss) &&
                          (marco != kIngresosBrutos || PaisDeLaEmpresa().conIngresosBrutos));
}

// Classification "SP" fixes the fiscal kind at "N" and locks it; any other gives the choice back.
// ReglaFiscal is called outright, since COMFiscal may already be at "N", in which case no change
// signal would run it although the classification has changed.
void FRMProveedores::ReglaClasificacion()
{
    const bool publicos =
        m_campos->Valor(QStringLiteral("COMClasificacion")).toString() == QLatin1String("SP");
    Control(QStringLiteral("COMFiscal"))->setEnabled(!publicos);
    if (publicos)
        m_campos->setValor(QStringLiteral("COMFiscal"), QStringLiteral("N"));
    ReglaFiscal();
}

// In Bolivia the two authorisation fields are left as they stand, whatever the kind. Elsewhere
// they depend on both the kind and the classification, which is why ReglaClasificacion ends by
// calling this.
void FRMProveedores::ReglaFiscal()
{
    if (DatosGenerales.PAIS == QLatin1String("B"))
        return;
    const QString tipo = m_campos->Valor(QStringLiteral("COMFiscal")).toString();
    const bool publicos =
        m_campos->Valor(QStringLiteral("COMClasificacion")).toString() == QLatin1String("SP");
    // Five kinds need no authorisation number, and neither does "SP". Kind "F" disables both
    // fields, "N" enables them, and "N" with "SP" disables them again. What they contain is not
    // erased, only locked.
    const bool conCai = !QStringList{"T", "F", "C", "S", "E"}.contains(tipo) && !publicos;
    Control(QStringLiteral("TXTCAI"))->setEnabled(conCai);
    Control(QStringLiteral("TXTVTOCAI"))->setEnabled(conCai);
}

void FRMProveedores::ReglaIva()
{
    // "N" and "A" (the first two options) withhold nothing, so exclude nothing.
    const bool conExclusion = m_campos->Valor(QStringLiteral("OPTIVA")).toInt() >= 2;
    // The percentage and its date are emptied and not merely disabled, so that a value from an
    // earlier option does not remain in a field the user can no longer change.
    if (!conExclusion) {
        m_campos->setValor(QStringLiteral("TXTExclusionIva"), 0);
        m_campos->setValor(QStringLiteral("TXTHastaFecha_2"), QVariant());
    }
    Control(QStringLiteral("TXTExclusionIva"))->setEnabled(conExclusion);
    Control(QStringLiteral("TXTHastaFecha_2"))->setEnabled(conExclusion);
}

// Loads the regimes of the row's jurisdiction and locks regime and date while there is none. As
// the list is loaded anew, a regime set beforehand cannot be relied on, so code that fills both
// must set the regime after this call.
void FRMProveedores::ReglaJurisdiccion(int fila)
{
    auto *jurisdiccion =
        qobject_cast<ComboMultiColumna *>(Control(Indice("COMJurisdiccion", fila)));
    auto *regimen = qobject_cast<ComboMultiColumna *>(Control(Indice("COMIngresosBrutos", fila)));
    const QString codigo = jurisdiccion->Valor().trimmed();
    RutinasDorsel::CargoComboRegimenesIIBB(codigo, *regimen);
    regimen->setEnabled(!codigo.isEmpty());
    Control(Indice("TXTHastaFechaIB", fila))->setEnabled(!codigo.isEmpty());
    // The two rates depend on all six rows, not just the one that changed. With "BA" in row 0 and
    // "CF" in row 3 both are enabled; when row 0 is then emptied, TXTRetIIBBBA is disabled unless
    // another row still has "BA".
    bool conBA = false, conCF = false;
    for (int i = 0; i < 6; ++i) {
        const QString j = m_campos->Valor(Indice("COMJurisdiccion", i)).toString().trimmed();
        conBA = conBA || j == QLatin1String("BA");
        conCF = conCF || j == QLatin1String("CF");
    }
    Control(QStringLiteral("TXTRetIIBBBA"))->setEnabled(conBA);
    Control(QStringLiteral("TXTRetIIBBCF"))->setEnabled(conCF);
}

// Jurisdictions can be picked only when perception applies: an empty form and "N" both disable the
// grid. LimpioCampos sets "N", so a blank supplier starts with it locked. The rows themselves are
// kept, only not editable.
void FRMProveedores::ReglaFormaCalculo()
{
    const QString forma = m_campos->Valor(QStringLiteral("COMFormaCalc")).toString().trimmed();
    TBLProvincias->setEnabled(!forma.isEmpty() && forma != QLatin1String("N"));
}

void FRMProveedores::ReglaConstructoras()
{
    CMDCompSoc->setEnabled(m_campos->Valor(QStringLiteral("CHKConstructoras")).toBool());
}

bool FRMProveedores::VerSaldo() const
{
    return m_maestro->VerSaldo();
}

// A new range makes the supplier shown before irrelevant, so its number is forgotten first and can
// no longer be the basis of a proposed code.
void FRMProveedores::Continuo()
{
    m_ultimoMostrado.clear();
    m_maestro->Continuo(TXTDHProveedor[0]->text(), TXTDHProveedor[1]->text());
}

void FRMProveedores::ProcesoAccion(const QString &accion)
{
    m_maestro->Accion(accion);
}

// Returns m_maestro's own text and not a copy, so it follows the mode as it changes.
// PasoDatosProveedor stores it in m_datos for that reason, so the check and the save work with the
// mode of the moment of accepting.
const QString &FRMProveedores::Accion() const
{
    return m_maestro->Modo();
}

void FRMProveedores::Nuevo(bool copia)
{
    // A copy empties just what belongs to one supplier: the number, the bank account and its date,
    // the disabling date and the code in the other system. Everything else stays on screen as the
    // proposal, and a new field of that personal kind must be added to the list.
    if (copia)
        for (const char *nombre :
             {"TXTNumero", "TXTHastaFecha_3", "TXTCuenta", "TXTFecInhab", "TXTCodOtrSis"})
            m_campos->setValor(QString::fromLatin1(nombre), QVariant());
    else
        LimpioCampos();
    // What the copy keeps of the supplier shown stays in the fields and lists; the record
    // starts anew.
    m_proveedor.Limpiar();
}

// Exchanges the partners with the dialog through the global parameter arrays. Partner f uses texts
// f and 51 + f and number f, so partner 2 is in texts 2 and 53 and number 2; text 100 is the
// supplier's number. With f at most 20 the blocks 0 to 20 and 51 to 71 do not overlap.
void FRMProveedores::ComposicionSocietaria()
{
    RutinasGenerales::LimpioParametros();
    // Cleared beforehand because it is the only sign that the dialog was accepted. If it is still
    // false afterwards, the partners and their edited mark stay as they were.
    Encontrado = false;
    for (qsizetype f = 0; f < m_datos.integrantes.size() && f < 21; ++f) {
        const auto &socio = m_datos.integrantes.at(f);
        RutinasGenerales::ParametrosTexto[std::size_t(f)] = socio[0];
        RutinasGenerales::ParametrosTexto[std::size_t(51 + f)] = socio[1];
        RutinasGenerales::ParametrosNumero[std::size_t(f)] =
            RutinasGenerales::ConviertoNumero(socio[2]);
    }
    RutinasGenerales::ParametrosTexto[100] =
        m_campos->Valor(QStringLiteral("TXTNumero")).toString().trimmed();
    Ventanas::AbroDialogo(this, QStringLiteral("FRMProveedoresSoc"));
    if (Encontrado) {
        m_datos.integrantes.clear();
        for (std::size_t f = 0; f < 21; ++f) {
            // Rows whose first text is blank are skipped, so gaps close up: with rows 0 and 2
            // filled the new list has two entries, next to each other.
            const QString socio = RutinasGenerales::ParametrosTexto[f].trimmed();
            if (!socio.isEmpty())
                m_datos.integrantes.append(std::array<QString, 3>{
                    socio, RutinasGenerales::ParametrosTexto[51 + f].trimmed(),
                    RutinasGenerales::TextoNumero(RutinasGenerales::ParametrosNumero[f])});
        }
        m_datos.integrantesEditados = true;
    }
    // The arrays and the flag are shared by the whole program, so they are emptied on both paths;
    // otherwise the next dialog could take these partners for its own parameters.
    RutinasGenerales::LimpioParametros();
    Encontrado = false;
}

void FRMProveedores::LimpioCampos()
{
    static const QStringList kVacios = {
        "TXTNumero",       "TXTRazonSocial",  "TXTDireccion",    "TXTLocalidad",
        "TXTCodPostal",    "TXTCuit",         "TXTIngrBrutos",   "TXTTelefonos",
        "TXTDescuento",    "TXTFechaUltVta",  "TXTAgrupamiento", "TXTFecInhab",
        "TXTOrden",        "TXTOrdenBonos",   "TXTEMail",        "TXTWEB",
        "TXTCuenta",       "TXTCAI",          "TXTVTOCAI",       "TXTCodOtrSis",
        "TXTHastaFecha_0", "TXTHastaFecha_1", "TXTHastaFecha_2", "TXTHastaFecha_3",
        "TXTHastaFecha_4", "TXTHastaFecha_5", "TXTExclusionIva", "TXTExclusionGan",
        "TXTRetIIBBBA",    "TXTRetIIBBCF"};
    // An empty QVariant serves for texts, numbers and dates alike, which lets one list of names
    // cover them all. A new field is not emptied until its name is added there.
    for (const QString &nombre : kVacios)
        m_campos->setValor(nombre, QVariant());
    for (int i = 0; i < 6; ++i)
        m_campos->setValor(Indice("TXTHastaFechaIB", i), QVariant());
    m_campos->setValor(QStringLiteral("SPNConstancia"), 1);
    qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMMoneda")))->setListIndex(0);
    m_campos->setValor(QStringLiteral("COMFiscal"), QStringLiteral("N"));
    m_campos->setValor(QStringLiteral("COMFormaCalc"), QStringLiteral("N"));
    // The rules come after the values they read: ReglaClasificacion, and ReglaFiscal through it,
    // need COMFiscal already at "N". They are called directly because a list that already had its
    // value sends no change signal.
    ReglaClasificacion();
    ReglaFormaCalculo();
    GrillasDeParte::Vacio(*TBLMails, m_mails, *TBLProvincias, m_datos.provincias);
    m_datos.integrantes.clear();
    m_auxiliares->Limpio();
}

// Fills the controls in a fixed order: the plain fields, then the rules that depend on them, then
// the side rows. Running a rule before Muestro would enable or empty fields by the values of the
// supplier shown earlier.
void FRMProveedores::MuestroProveedor()
{
    const QString numero = m_proveedor.NUMERO().trimmed();
    m_campos->Muestro(m_proveedor);
    m_auxiliares->Muestro(m_proveedor);
    // The tax code as read is set aside in m_datos, since the record's own value is replaced by
    // the field's when the user accepts.
    m_datos.impuestoMostrado = m_proveedor.IMPUESTO();
    ReglaClasificacion();
    ReglaConstructoras();
    // Each jurisdiction's regimes are those of the jurisdiction shown, the stored one chosen.
    for (int i = 0; i < 6; ++i) {
        // The rule reloads the regime list, so the stored regime can be chosen only afterwards.
        // For i = 2 it goes from CODIGOIB3 to COMIngresosBrutos_2.
        ReglaJurisdiccion(i);
        m_campos->setValor(
            Indice("COMIngresosBrutos", i),
            m_proveedor.Propiedad(QStringLiteral("CODIGOIB") + QString::number(i + 1)));
    }
    ReglaIva();
    ReglaFormaCalculo();
    GrabacionProveedor::LeoFilas(numero, m_datos);
    // The mail grid shows m_mails and not m_datos, so the six rows of two columns are copied over.
    // Both grids are refreshed only after their arrays hold the new supplier.
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 2; ++c)
            m_mails(f, c) = m_datos.mails[std::size_t(f)][std::size_t(c)];
    TBLMails->Refresco();
    TBLProvincias->Refresco();
    RutinasDorsel::TotalizoProvincias(*TBLProvincias, m_datos.provincias);
}

// The way back from MuestroProveedor. Controlo and Grabo are given just the record and m_datos,
// never the controls, so anything they need from the window has to be put into one of the two
// here.
void FRMProveedores::PasoDatosProveedor()
{
    m_campos->Tomo(m_proveedor);
    m_auxiliares->Asigno(m_proveedor);
    // A row without jurisdiction keeps no regime and no date.
    for (int i = 1; i <= 6; ++i)
        if (m_proveedor.Propiedad(QStringLiteral("JURISDICCION") + QString::number(i))
                .toString()
                .trimmed()
                .isEmpty()) {
            // The disabled regime and date may still hold what was entered before the jurisdiction
            // was removed, and Tomo has just run over the fields. So with JURISDICCION3 empty,
            // CODIGOIB3 and FECVTOIB3 are cleared in the record, whatever the screen shows.
            m_proveedor.setPropiedad(QStringLiteral("CODIGOIB") + QString::number(i), QString());
            m_proveedor.setPropiedad(QStringLiteral("FECVTOIB") + QString::number(i), QVariant());
        }
    m_datos.modo = Accion();
    m_datos.codigoCuitOfrecido = Control(QStringLiteral("COMCodCuit"))->isVisibleTo(this) &&
                                 Control(QStringLiteral("COMCodCuit"))->isEnabled();
    m_datos.retencionesHabilitadas = m_campos->Marco(kRetenciones)->isEnabled();
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 2; ++c)
            m_datos.mails[std::size_t(f)][std::size_t(c)] = m_mails(f, c);
}

// Turns the field that Controlo refused into the widget to focus. The grid and the regimes are
// handled apart, as the first is no named field and the second needs its row, counted from 0 like
// the controls. A field without an entry falls back on the number, so a new one should get its
// own.
QWidget *FRMProveedores::Campo(const GrabacionProveedor::Foco &foco) const
{
    static const std::pair<CampoProveedor, const char *> kCampos[] = {
        {CampoProveedor::Numero, "TXTNumero"},
        {CampoProveedor::RazonSocial, "TXTRazonSocial"},
        {CampoProveedor::Cuit, "TXTCuit"},
        {CampoProveedor::Transporte, "COMTransporte"},
        {CampoProveedor::Provincia, "COMProvincia"},
        {CampoProveedor::CodImpuesto, "COMCodImpuesto"},
        {CampoProveedor::CodFactura, "COMCodFactura"},
        {CampoProveedor::CondVenta, "COMCondVenta"},
        {CampoProveedor::CodCuit, "COMCodCuit"},
        {CampoProveedor::Clasificacion, "COMClasificacion"},
        {CampoProveedor::Ganancias, "COMGanancias"},
        {CampoProveedor::IngrBrutos, "TXTIngrBrutos"}};
    if (foco.campo == CampoProveedor::Provincias)
        return TBLProvincias;
    if (foco.campo == CampoProveedor::RegimenIB)
        return Control(Indice("COMIngresosBrutos", foco.jurisdiccion));
    for (const auto &[c, nombre] : kCampos)
        if (c == foco.campo)
            return Control(QString::fromLatin1(nombre));
    return Control(QStringLiteral("TXTNumero"));
}

void FRMProveedores::Acepto()
{
    // Disabled during the check and the save, so that a second click cannot start another one
    // meanwhile. Each way out enables it again, and a return added in between must do the same.
    CMDAceptar->setEnabled(false);
    PasoDatosProveedor();
    if (const auto foco = GrabacionProveedor::Controlo(m_proveedor, m_datos)) {
        CMDAceptar->setEnabled(true);
        // The tab is brought forward before the focus is set, because a widget on a hidden page
        // cannot take the focus at once.
        TABDatos->setCurrentIndex(foco->pestania);
        Campo(*foco)->setFocus();
        return;
    }
    GrabacionRegistro::Resultado grabado;
    {
        // The inner block ends the hourglass as soon as the save is done, before the button comes
        // back and m_maestro is told the result.
        Sistema::RelojDeArena reloj;
        grabado = GrabacionProveedor::Grabo(m_proveedor, m_datos);
    }
    CMDAceptar->setEnabled(true);
    m_maestro->Grabado(grabado);
}

// Decides what Enter does. The three grids keep the key for themselves; elsewhere it moves to the
// next control, except on the number of a new supplier that is already taken, where the focus
// stays.
EfectoEnter FRMProveedores::AlEnter(QWidget *control)
{
    if (control == m_tabla->Vista() || control == TBLMails->Vista() ||
        control == TBLProvincias->Vista())
        return EfectoEnter::DelControl;
    auto *numero = m_campos->Control<QLineEdit>(QStringLiteral("TXTNumero"));
    if (control == numero && Accion() == QLatin1String("N")) {
        // The code is completed first, so that the number looked up is the full one and not the
        // shorter text as typed.
        RutinasSarvel::CompletoCodigoNiveles(*numero, QStringLiteral("P"));
        if (m_proveedor.Existe(numero->text(), true))
            return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// One filter for several fields, active already while the constructor runs, hence the null tests.
// Leaving a field is handled first and lets the event go on; the double clicks below return true,
// which keeps the line edit from also selecting a word.
bool FRMProveedores::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TBLProvincias->Vista() && evento->type() == QEvent::KeyPress)
        return TeclaProvincias(*static_cast<QKeyEvent *>(evento));
    auto *campo = qobject_cast<QLineEdit *>(objeto);
    auto *numero =
        m_campos != nullptr ? m_campos->Control<QLineEdit>(QStringLiteral("TXTNumero")) : nullptr;
    const bool codigo = campo != nullptr && (campo == TXTDHProveedor[0] ||
                                             campo == TXTDHProveedor[1] || campo == numero);
    // Codes are completed when the field is left, except when the focus has gone to Cancel, since
    // the entry is being given up, or when the field is blank.
    if (codigo && evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus() &&
        !campo->text().trimmed().isEmpty())
        RutinasSarvel::CompletoCodigoNiveles(*campo, QStringLiteral("P"));
    // The null test is needed: before the fields are built Control returns null too, and a null
    // campo would compare equal to it. The name is proposed as payee only where that field is
    // blank, so a payee already entered is kept.
    if (campo != nullptr && campo == Control(QStringLiteral("TXTRazonSocial")) &&
        evento->type() == QEvent::FocusOut)
        for (const char *payee : {"TXTOrden", "TXTOrdenBonos"})
            if (m_campos->Valor(QString::fromLatin1(payee)).toString().trimmed().isEmpty())
                m_campos->setValor(QString::fromLatin1(payee), campo->text().trimmed());
    if (evento->type() != QEvent::MouseButtonDblClick || campo == nullptr)
        return QWidget::eventFilter(objeto, evento);
    // A double click on the upper bound copies the lower one, giving a range of a single supplier,
    // and moves on.
    if (campo == TXTDHProveedor[1]) {
        campo->setText(TXTDHProveedor[0]->text());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    if (campo == Control(QStringLiteral("TXTCodOtrSis"))) {
        // numero cannot be null here: the comparison above succeeded with a real field, so
        // m_campos has been built.
        campo->setText(numero->text());
        return true;
    }
    if (campo == numero && numero->isEnabled()) {
        // The proposal is based on what is typed and on the supplier last shown. An empty answer
        // leaves the text alone, yet the double click is still consumed.
        const QString propuesto = RutinasDorsel::PropongoProximoCodigo(
            QStringLiteral("P"), numero->text(), m_ultimoMostrado);
        if (!propuesto.isEmpty())
            campo->setText(propuesto);
        return true;
    }
    if (campo == Control(QStringLiteral("TXTEMail")) && !campo->text().trimmed().isEmpty()) {
        // "7" is the toolbar position given to m_maestro as barraMail, so the double click takes
        // the same path as the mail button; the two must change together.
        ProcesoAccion(QStringLiteral("7"));
        return true;
    }
    if (campo == Control(QStringLiteral("TXTWEB")) && !campo->text().trimmed().isEmpty()) {
        RutinasGenerales::AbroPaginaWeb(campo->text());
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// True means the key is swallowed. Keys without printable text, such as the arrows or Backspace,
// pass to the grid, so moving about and correcting work in every column.
bool FRMProveedores::TeclaProvincias(const QKeyEvent &tecla)
{
    const QModelIndex actual = TBLProvincias->Vista()->currentIndex();
    if (!actual.isValid() || tecla.text().isEmpty() || !tecla.text().at(0).isPrint())
        return false;
    const int columna = actual.column();
    // Outside the mark, the rate and the coefficient, printable keys are swallowed, which keeps
    // the other columns from being edited by typing.
    if (columna != RutinasDorsel::kProvMarca && columna != RutinasDorsel::kProvAlicuota &&
        columna != RutinasDorsel::kProvCoeficiente)
        return true;
    // Space switches the mark from any of the three columns, and the list is flagged as edited
    // here because the change does not come from typing in a cell.
    if (tecla.key() == Qt::Key_Space) {
        GrillasDeParte::CambioMarca(*TBLProvincias, m_datos.provincias, actual);
        m_datos.provinciasEditadas = true;
        return true;
    }
    const QChar c = tecla.text().at(0);
    // Only what numbers and dates are written with goes through: "5" or "," returns false and
    // reaches the cell, "x" returns true and is dropped. Only the character is judged, not whether
    // the whole text makes a number.
    return !(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') ||
             c == QLatin1Char('-') || c == QLatin1Char('/'));
}
