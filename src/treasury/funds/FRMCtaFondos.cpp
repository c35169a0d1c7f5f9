/*
 * Maintains the funds accounts: a list with balances on the first tab and a form for one account
 * on the second. Moving the cursor runs cambioFila, which opens the balances and then fills the
 * form from the account. Procesar starts an operation by setting m_modo, loading the form and
 * enabling the fields that operation may change. Aceptar passes the typed data, the old number in
 * m_anterior and the snapshot in m_mostrados to CuentasFondos::Grabar, and its result decides
 * whether the form stays open or the list returns. The mode must therefore be set through Procesar
 * before anything is saved.
 */
#include "FRMCtaFondos.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsPlanctas.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaCuentasFondos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FilasGrilla.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PestanaCuentas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelCuentas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The letter at position i is the code of entry i in the type list, so the two must keep the same
// order: B is Banco, E Efectivo, and so on to W Otros Fondos and Y Contrapartidas. A type added to
// one must be added to the other at the same place.
const QString kTipos = QStringLiteral("BEVTRWY");
// Paired with the currency list in the same way: L is Local and E is Extranjera.
const QString kMonedas = QStringLiteral("LE");

} // namespace

// Builds the controls first and loads the data last, because opening the accounts can already fill
// the form through cambioFila. The tab handler is connected at the end, after the initial tab has
// been set.
FRMCtaFondos::FRMCtaFondos(QWidget *padre)
    : QWidget(padre), m_tabs(new QTabWidget(this)), m_cuentas(new BrowseGrid(this)),
      m_saldos(new BrowseGrid(this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMCtaFondos"));
    setWindowTitle(QStringLiteral("Cuentas"));
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_cuentas->setObjectName(QStringLiteral("Table1"));
    m_saldos->setObjectName(QStringLiteral("Table2"));
    m_cuentas->setProperty("Tag", QStringLiteral("TABLA"));

    PestanaCuentas::Armo(*m_tabs, *m_cuentas, *m_saldos);

    // The properties: the account's fields in a first block, its cheque model, code and
    // balances beside them, each bound to its column; the tab order is the window's own.
    using Campos::Tipo;
    // An empty column leaves a control out of the exchange with the account, as for the button and
    // the two balances. The tab order is independent of the place in the list: CMDLupaC comes
    // second here but is number 17. Buttons are laid beside the field before them.
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, int largo, int orden,
                          const char *columna, int bloque = 0, const QString &letras = {}) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .largo = largo,
                             .columna = QString::fromLatin1(columna),
                             .orden = orden,
                             .letras = letras,
                             .alLado = tipo == Tipo::Boton,
                             .bloque = bloque};
    };
    m_campos = std::make_unique<Campos::Tabla>(
        this, std::vector<Campos::Campo>{
                  campo("TXTNumero", "&Número", Tipo::Texto, 12, 1, "NROCUENTA"),
                  campo("CMDLupaC", "....", Tipo::Boton, 0, 17, ""),
                  campo("TXTNombre", "N&ombre", Tipo::Texto, 30, 2, "NOMCUENTA"),
                  campo("TXTCtaContable", "Cuenta Conta&ble", Tipo::Texto, 12, 3, "CTCONTABLE"),
                  campo("TXTEquivalencia", "Equi&valencia", Tipo::Texto, 9, 4, "EQUIVALENC"),
                  campo("OPTTipo", "&Tipo", Tipo::Opciones, 0, 10, "TIPOCUENTA", 0, kTipos),
                  campo("OPTMoneda", "&Moneda", Tipo::Opciones, 0, 11, "CODMONEDA", 0, kMonedas),
                  campo("CHKCtaImput", "Cuenta &Imputable", Tipo::Casilla, 0, 12, "IMPUTABLE"),
                  campo("CHKCCosto", "&Gen. Centro Costo", Tipo::Casilla, 0, 13, "GENCCOSTO"),
                  campo("TXTCHKCCosto", "C&entro de Costo", Tipo::Texto, 12, 5, "CHKCCOSTO"),
                  campo("CHKANegoc", "&Gen. Area Negocio", Tipo::Casilla, 0, 14, "GENANEGOC"),
                  campo("TXTCHKANegoc", "A&rea de Negocio", Tipo::Texto, 12, 6, "CHKANEGOC"),
                  campo("CHKCtaEFE", "Cuenta para E.&F.E.", Tipo::Casilla, 0, 15, "CTAEFE"),
                  campo("COMModelo", "Modelo de C&heque", Tipo::Combo, 0, 16, "MODELOCHEQ", 1),
                  campo("TXTDataNet", "Código &Datanet", Tipo::Texto, 5, 7, "DATANET", 1),
                  // The balances are the lines', not the account's.
                  campo("TXTLocal", "Saldo Mon. &Local", Tipo::Texto, 25, 8, "", 1),
                  campo("TXTExtr", "&Saldo Mon. Extr.", Tipo::Texto, 25, 9, "", 1)});
    const Campos::Tabla &c = *m_campos;
    // Controls are looked up by the names given in the table above, so renaming a field there
    // means renaming it here and in each lookup that follows.
    m_numero = c.Control<QLineEdit>(QStringLiteral("TXTNumero"));
    m_nombre = c.Control<QLineEdit>(QStringLiteral("TXTNombre"));
    m_contable = c.Control<QLineEdit>(QStringLiteral("TXTCtaContable"));
    m_equivalencia = c.Control<QLineEdit>(QStringLiteral("TXTEquivalencia"));
    m_centro = c.Control<QLineEdit>(QStringLiteral("TXTCHKCCosto"));
    m_area = c.Control<QLineEdit>(QStringLiteral("TXTCHKANegoc"));
    m_datanet = c.Control<QLineEdit>(QStringLiteral("TXTDataNet"));
    m_local = c.Control<QLineEdit>(QStringLiteral("TXTLocal"));
    m_extr = c.Control<QLineEdit>(QStringLiteral("TXTExtr"));
    for (QLineEdit *s : {m_local, m_extr}) {
        s->setReadOnly(true);
        s->setAlignment(Qt::AlignRight);
    }
    m_tipo = c.Control<ListaOpciones>(QStringLiteral("OPTTipo"));
    for (const char *t : {"Banco", "Efectivo", "Valores", "Tarjeta", "Retenciones", "Otros Fondos",
                          "Contrapartidas"})
        m_tipo->AddItem(QString::fromLatin1(t));
    m_moneda = c.Control<ListaOpciones>(QStringLiteral("OPTMoneda"));
    m_moneda->AddItem(QStringLiteral("Local"));
    m_moneda->AddItem(QStringLiteral("Extranjera"));
    m_imputable = c.Control<QCheckBox>(QStringLiteral("CHKCtaImput"));
    m_genCentro = c.Control<QCheckBox>(QStringLiteral("CHKCCosto"));
    m_genArea = c.Control<QCheckBox>(QStringLiteral("CHKANegoc"));
    m_efe = c.Control<QCheckBox>(QStringLiteral("CHKCtaEFE"));
    m_modelo = c.Control<ComboMultiColumna>(QStringLiteral("COMModelo"));
    m_lupa = c.Control<QPushButton>(QStringLiteral("CMDLupaC"));
    m_lupa->setToolTip(QStringLiteral("Copiar Cuenta Contable"));
    auto *propiedades = new QWidget(m_tabs);
    auto *enPropiedades = new QVBoxLayout(propiedades);
    enPropiedades->addLayout(c.Disposicion());
    enPropiedades->addStretch();
    m_tabs->addTab(propiedades, QStringLiteral("&Propiedades"));

    m_aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs, 1);
    todo->addLayout(FilaALaDerecha({m_aceptar, m_cancelar}));
    resize(860, 520);

    const std::pair<const char *, const char *> columnas[] = {
        {"Cuenta", "NROCUENTA"},        {"Tipo", "TIPOCUENTA"},
        {"Nombre", "NOMCUENTA"},        {"Cta. Contable", "CTCONTABLE"},
        {"Cod.Moneda", "CODMONEDA"},    {"Genera CC", "GENCCOSTO"},
        {"CCosto", "CHKCCOSTO"},        {"Modelo Cheque", "MODELOCHEQ"},
        {"Equivalencia", "EQUIVALENC"}, {"Imputable", "IMPUTABLE"},
        {"DataNet", "DATANET"},         {"Genera AN", "GENANEGOC"},
        {"A.Negoc.", "CHKANEGOC"},      {"EFE", "CTAEFE"}};
    for (const auto &[caption, campo] : columnas)
        m_cuentas->AgregoColumna({.DataField = QString::fromLatin1(campo),
                                  .Caption = QString::fromUtf8(caption),
                                  .Width = qstrcmp(campo, "NOMCUENTA") == 0 ? 3600 : 1200});

    // Load.
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("CF"), PerfilUsuario);
    m_estadoCuentas = {.grilla = m_cuentas,
                       .conexion = ConexionGestionData.get(),
                       .select = QStringLiteral("SELECT * FROM PLANCTAS "),
                       .orden = QStringLiteral(" ORDER BY NROCUENTA"),
                       .nombre = QStringLiteral("Cuentas")};
    PestanaCuentas::PreparoSaldos(m_estadoSaldos, *m_saldos, "Cuentas Saldos");
    for (EstadoGrilla *e : {&m_estadoCuentas, &m_estadoSaldos}) {
        ConfiguracionGrilla::CargoConfiguracionGrilla(*e->grilla, e->nombre);
        e->grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
        e->grilla->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    RutinasGrilla::ConectoGrilla(*this, m_estadoCuentas, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoSaldos);
    RutinasDorsel::CargoComboTablas(*m_modelo, QStringLiteral("74"), 3, 25, QStringLiteral("FMdl"));
    // The two-space value is what muestro and cambioTipo select for an account without a cheque
    // model; without this entry they would have nothing to show.
    m_modelo->AddItem(QStringLiteral("  ;  "));
    m_lupa->setEnabled(DatosGenerales.ImpProv != QLatin1String("N"));
    // The form is for viewing until Procesar enables it.
    CamposHabilita(false);
    m_aceptar->setEnabled(false);
    m_tabs->setCurrentIndex(0);
    // Connected before the list is opened, so that a current row set by the opening brings its
    // balances and fields.
    connect(m_cuentas, &BrowseGrid::FilaActualCambiada, this, &FRMCtaFondos::cambioFila);
    RutinasGrilla::AbroGrilla(*this, m_estadoCuentas);

    connect(m_cuentas, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoCuentas);
        else
            menuDeLaLista();
    });
    // With no current account, as in an empty list, a double click starts a new one instead of
    // modifying.
    connect(m_cuentas->Vista(), &QTableView::doubleClicked, this, [this] {
        Procesar(numeroActual().isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
    });
    m_cuentas->Vista()->installEventFilter(this);
    connect(m_tipo, &ListaOpciones::Cambio, this, &FRMCtaFondos::cambioTipo);
    // The signal is clicked, not toggled: it comes from the user and not from setChecked(), so
    // filling the form from an account does not wipe its centre or area. The price is that code
    // which sets these boxes must update the dependent fields itself.
    for (const auto &[casillaDe, campo] :
         {std::pair{m_genCentro, m_centro}, std::pair{m_genArea, m_area}})
        connect(casillaDe, &QCheckBox::clicked, this, [casillaDe = casillaDe, campo = campo] {
            // Clearing along with disabling keeps a value the user can no longer see as active
            // from being saved.
            campo->setEnabled(casillaDe->isChecked());
            if (!casillaDe->isChecked())
                campo->clear();
        });
    // These three fields are validated against stored data when left; the other fields have no
    // check on leaving.
    for (QLineEdit *campo : {m_numero, m_contable, m_equivalencia})
        RutinasGenerales::AlDejarCampo(*campo, [this, campo] { dejoCampo(campo); });
    AlClicDerecho(m_numero, [this](Qt::KeyboardModifiers) {
        RutinasPemrin::ConsultoCuentasFondos(m_numero);
    });
    for (QLineEdit *s : {m_local, m_extr})
        AlClicDerecho(s, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    connect(m_lupa, &QPushButton::clicked, this, &FRMCtaFondos::LupaCuentaContable);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCtaFondos::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMCtaFondos::Cancelar);
    // Entering the form tries the number first and falls back on the name when the number cannot
    // take the focus. Leaving it, by whatever route, locks the form again and, if the operation
    // was a new account or a copy, refreshes the list.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        if (pestana == 1) {
            if (!RutinasGenerales::DoyFoco(m_numero))
                RutinasGenerales::DoyFoco(m_nombre);
            return;
        }
        m_aceptar->setEnabled(false);
        CamposHabilita(false);
        if (m_modo == QLatin1String("N"))
            RutinasGrilla::RefrescoGrilla(m_estadoCuentas);
    });
}

FRMCtaFondos::~FRMCtaFondos() = default;

// Turns the chosen entry into its code: index 3 gives "T". With no choice, when the index is -1,
// it answers "B".
QString FRMCtaFondos::tipo() const
{
    const int i = m_tipo->ListIndex();
    return i >= 0 && i < kTipos.size() ? QString(kTipos.at(i)) : QStringLiteral("B");
}

// The cheque model and the Datanet code belong to banks. For another type they are emptied as well
// as disabled, since datos() reads disabled controls too.
void FRMCtaFondos::cambioTipo()
{
    const bool banco = tipo() == QLatin1String("B");
    // The name field serves as the sign that the form is being edited. It is disabled while
    // viewing and while renumbering, so a type change then does not open the bank fields.
    const bool editando = m_nombre->isEnabled();
    m_modelo->setEnabled(banco && editando);
    m_datanet->setEnabled(banco && editando);
    if (!banco) {
        m_modelo->setValor(QStringLiteral("  "));
        m_datanet->clear();
    }
}

QString FRMCtaFondos::numeroActual() const
{
    return FilasGrilla::CampoActual(*m_cuentas, QStringLiteral("NROCUENTA"));
}

// The balances are opened before CamposPone, which takes the amounts from the first row of that
// grid; in the other order it would show those of the previous account. An empty row or an account
// that cannot be read leaves the window as it was.
void FRMCtaFondos::cambioFila()
{
    const QString numero = numeroActual();
    if (numero.isEmpty())
        return;
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(*ConexionGestion);
    if (!cuenta.Leer(numero))
        return;
    // A contra account has no balance: its where part matches no line.
    m_estadoSaldos.where = QStringLiteral(" WHERE CUENTA = ?");
    // The type comes from the list row. Replacing the value instead of the condition keeps the
    // same statement and the same single parameter for both cases.
    m_estadoSaldos.valoresWhere = {
        FilasGrilla::CampoActual(*m_cuentas, QStringLiteral("TIPOCUENTA")) == QLatin1String("Y")
            ? QStringLiteral("...")
            : numero};
    // Switched off for this opening, which follows the cursor, and restored to its former value.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoSaldos);
    MostrarTiempoGrillas = tiempo;
    CamposPone();
}

// Fills the form from the database, not from the list row, which may be older. The snapshot is
// read back from the controls, so it goes through the same conversion as the data taken later in
// Aceptar and a field nobody touched compares equal.
void FRMCtaFondos::CamposPone()
{
    ClsPlanctas c;
    c.setConexionActiva(*ConexionGestion);
    if (!c.Leer(numeroActual()))
        return;
    muestro(c);
    // What the save tells the user's changes from.
    m_mostrados = datos();
    // Starts from zero so that an account without balance lines shows zeros and not the amounts of
    // the one before.
    m_saldosCuenta = {};
    if (const ModeloGrilla *m = m_saldos->Modelo(); m != nullptr && m->Cantidad() > 0)
        m_saldosCuenta = {m->Valor(0, QStringLiteral("SALDOLOC")).toDouble(),
                          m->Valor(0, QStringLiteral("SALDOEXT")).toDouble()};
    m_local->setText(RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte,
                                                       m_saldosCuenta.local, 25, 0, true)
                         .trimmed());
    m_extr->setText(
        RutinasImpresion::FormateoImporte(2, m_saldosCuenta.extranjero, 25, 0, true).trimmed());
}

// Fills the controls for an account read from the database as well as for the blank one Procesar
// prepares.
void FRMCtaFondos::muestro(const ClsPlanctas &cuenta)
{
    m_campos->Muestro(cuenta);
    // An account without a model shows the blank entry of the list.
    if (cuenta.MODELOCHEQ().isEmpty())
        m_modelo->setValor(QStringLiteral("  "));
}

// Collects the form into a temporary account that needs no connection. It feeds both the snapshot
// and the save, so a new bound field takes part in both. The balances have no column and stay out.
CuentasFondos::Datos FRMCtaFondos::datos() const
{
    ClsPlanctas tipeada;
    m_campos->Tomo(tipeada);
    return CuentasFondos::DatosDe(tipeada);
}

// Must run after the form is filled, because it looks at the boxes and the type: with h true and
// type "E", the model and the Datanet code still stay disabled. The balances are disabled whatever
// h is.
void FRMCtaFondos::CamposHabilita(bool h)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_numero, m_nombre, m_contable,
                                                       m_equivalencia, m_imputable, m_genCentro,
                                                       m_efe, m_genArea, m_tipo, m_moneda})
        w->setEnabled(h);
    m_centro->setEnabled(h && m_genCentro->isChecked());
    m_area->setEnabled(h && m_genArea->isChecked());
    m_datanet->setEnabled(h && tipo() == QLatin1String("B"));
    m_modelo->setEnabled(h && tipo() == QLatin1String("B"));
    m_local->setEnabled(false);
    m_extr->setEnabled(false);
}

void FRMCtaFondos::Procesar(const QString &modo)
{
    const QString numero = numeroActual();
    if (modo != QLatin1String("N") && numero.isEmpty())
        return;
    // Positions count from 1 and an "S" bars the operation: 1 is new and copy, 2 delete, 3 modify,
    // 4 renumber. With "NNS", position 3 is barred and position 4 is not, because mid() past the
    // end gives an empty string.
    const auto barrada = [this](int posicion) {
        return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
    };
    if (modo == QLatin1String("N") || modo == QLatin1String("C")) {
        if (barrada(1))
            return;
        // A copy skips this block and keeps the fields of the current account as they are in the
        // form; a new account starts from the values PongoDatos gives for empty data.
        if (modo == QLatin1String("N")) {
            ClsPlanctas nueva;
            CuentasFondos::PongoDatos(nueva, {});
            muestro(nueva);
            m_saldosCuenta = {};
            m_local->setText(
                RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, 0, 25, 0, true)
                    .trimmed());
            m_extr->setText(RutinasImpresion::FormateoImporte(2, 0, 25, 0, true).trimmed());
        }
        // A copy also gets an empty number and mode N, so from here on it is saved exactly as a
        // new account.
        m_numero->clear();
        m_anterior.clear();
        m_modo = QStringLiteral("N");
        m_tabs->setCurrentIndex(1);
        m_aceptar->setEnabled(true);
        // Enabled before the focus is set, since a disabled field cannot take it. The tab change
        // above happened while the fields were still locked, so its own attempt is not enough.
        CamposHabilita(true);
        RutinasGenerales::DoyFoco(m_numero);
        return;
    }
    if (modo == QLatin1String("M") || modo == QLatin1String("I")) {
        if (barrada(modo == QLatin1String("M") ? 3 : 4))
            return;
        ClsPlanctas c;
        c.setConexionActiva(*ConexionGestion);
        // Checks the account again in the database before editing, as it may have gone since the
        // list was loaded.
        if (!c.Leer(numero, true))
            return;
        // Renews the snapshot at the start of the edit, so the save compares with what the user
        // saw when beginning and not when the cursor arrived.
        CamposPone();
        // Keeps the number the account is stored under. When renumbering, the field is overwritten
        // and this is the one place that still has the old number.
        m_anterior = c.NroCuenta();
        m_modo = modo;
        m_tabs->setCurrentIndex(1);
        m_aceptar->setEnabled(true);
        // The two modes are complementary: modifying locks the number and opens the rest,
        // renumbering opens the number alone. The calls to m_numero come after CamposHabilita,
        // which would undo them.
        if (modo == QLatin1String("M")) {
            CamposHabilita(true);
            m_numero->setEnabled(false);
            RutinasGenerales::DoyFoco(m_nombre);
        } else {
            CamposHabilita(false);
            m_numero->setEnabled(true);
            RutinasGenerales::DoyFoco(m_numero);
        }
        return;
    }
    if (modo == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        m_modo = modo;
        const CuentasFondos::Eliminacion e = CuentasFondos::Eliminar(numero);
        // The list is also refreshed after a failure, so it shows what the database really holds;
        // other outcomes leave it alone.
        if (e == CuentasFondos::Eliminacion::Eliminada || e == CuentasFondos::Eliminacion::Fallo)
            RutinasGrilla::RefrescoGrilla(m_estadoCuentas);
        RutinasGenerales::DoyFoco(m_cuentas->Vista());
    }
}

// Tells whether the field's value is acceptable and returns the focus to it when it is not.
// LupaCuentaContable also uses the answer to decide where to go next.
bool FRMCtaFondos::dejoCampo(QLineEdit *campo)
{
    // Leaving a field towards Cancel must not trap the user in it. A disabled field passes too,
    // since locking the form can itself take the focus away.
    if (m_cancelar->hasFocus() || !campo->isEnabled())
        return true;
    bool bien = true;
    if (campo == m_numero) {
        ClsPlanctas c;
        c.setConexionActiva(*ConexionGestion);
        // The number is looked up for new accounts alone and not while empty. In a renumbering a
        // taken number comes back from Grabar as NumeroExistente.
        bien = m_modo != QLatin1String("N") || campo->text().trimmed().isEmpty() ||
               !c.Existe(campo->text().trimmed(), true);
    } else if (campo == m_contable) {
        bien = CuentasFondos::CuentaContableValida(campo->text());
    } else if (campo == m_equivalencia) {
        bien = !CuentasFondos::EquivalenciaTomada(campo->text(), m_numero->text());
    }
    if (!bien)
        RutinasGenerales::DoyFoco(campo);
    return bien;
}

void FRMCtaFondos::LupaCuentaContable()
{
    // Works for a new account or a copy whose number is still empty, so it does not overwrite a
    // number already typed.
    if (m_modo != QLatin1String("N") || !m_numero->text().trimmed().isEmpty())
        return;
    // The account chosen becomes the new funds account: its number, its accounting account,
    // its name and whether it asks for cost centres and business areas.
    CodigoConsulta = QStringLiteral("CTA");
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaCtaCC"));
    // CodigoConsulta carries the request to the dialog and the choice back. The exchange empties
    // it so the next query does not find this value.
    QString cuenta = std::exchange(CodigoConsulta, QString()).trimmed();
    if (!cuenta.isEmpty()) {
        const RutinasSarvel::CuentaContable contable = RutinasSarvel::LeoCuentaContable(cuenta);
        m_numero->setText(cuenta);
        // Padded to the 12 characters of the field: a number of six gets six spaces. The name
        // below is cut to the 30 its field allows.
        m_contable->setText(cuenta.leftJustified(12));
        m_nombre->setText(contable.Nombre.left(30));
        m_genCentro->setChecked(contable.ExigeCentro == QLatin1String("S"));
        m_genArea->setChecked(contable.ExigeArea == QLatin1String("S"));
    }
    // setChecked() does not raise clicked, so the handlers that enable these two fields did not
    // run and it is done here.
    m_centro->setEnabled(m_genCentro->isChecked());
    m_area->setEnabled(m_genArea->isChecked());
    if (m_numero->text().trimmed().isEmpty() || !dejoCampo(m_numero))
        RutinasGenerales::DoyFoco(m_numero);
    else
        RutinasGenerales::DoyFoco(m_nombre);
}

// Requires a number and a name, then lets Grabar decide. Each outcome that stays in the form
// enables the button again; a saved account and a failure both return to the list.
void FRMCtaFondos::Aceptar()
{
    const CuentasFondos::Datos d = datos();
    if (d.numero.isEmpty()) {
        RutinasGenerales::DoyFoco(m_numero);
        return;
    }
    if (d.nombre.isEmpty()) {
        RutinasGenerales::DoyFoco(m_nombre);
        return;
    }
    const CuentasFondos::Modo modo =
        m_modo == QLatin1String("M")   ? CuentasFondos::Modo::Modificacion
        : m_modo == QLatin1String("I") ? CuentasFondos::Modo::Renumeracion
                                       : CuentasFondos::Modo::Nuevo;
    // Disabled during the save so that a second click cannot start another one.
    m_aceptar->setEnabled(false);
    CuentasFondos::Resultado r;
    {
        const Sistema::RelojDeArena reloj;
        r = CuentasFondos::Grabar(modo, d, m_anterior, m_mostrados);
    }
    switch (r) {
    case CuentasFondos::Resultado::CambioAjeno:
        m_aceptar->setEnabled(true);
        return;
    // Loads the account again, replacing what was typed, and takes a new snapshot for the next
    // attempt. In the cases on either side of this one the typed values stay.
    case CuentasFondos::Resultado::Releer:
        CamposPone();
        m_aceptar->setEnabled(true);
        return;
    case CuentasFondos::Resultado::SinCambios:
        m_aceptar->setEnabled(true);
        return;
    // The focus goes to the number so that it can be changed and saved again; the next case does
    // the same with the equivalence.
    case CuentasFondos::Resultado::NumeroExistente:
        m_aceptar->setEnabled(true);
        m_tabs->setCurrentIndex(1);
        RutinasGenerales::DoyFoco(m_numero);
        return;
    case CuentasFondos::Resultado::EquivalenciaUsada:
        m_aceptar->setEnabled(true);
        m_tabs->setCurrentIndex(1);
        RutinasGenerales::DoyFoco(m_equivalencia);
        return;
    case CuentasFondos::Resultado::Grabada:
    case CuentasFondos::Resultado::Fallo:
        break;
    }
    vuelvoALaLista();
}

// Changing the tab refreshes the list by itself for mode N alone, so the explicit refresh is what
// shows a modified or renumbered account.
void FRMCtaFondos::vuelvoALaLista()
{
    CamposHabilita(false);
    m_tabs->setCurrentIndex(0);
    RutinasGrilla::RefrescoGrilla(m_estadoCuentas);
}

// From the form it goes back to the list and discards the typed values by filling the form again
// from the current row. From the list it closes the window.
void FRMCtaFondos::Cancelar()
{
    if (m_tabs->currentIndex() == 1) {
        m_tabs->setCurrentIndex(0);
        cambioFila();
        RutinasGenerales::DoyFoco(m_cuentas->Vista());
        return;
    }
    // Inside the main window the widget sits in a QMdiSubWindow, and it is that frame that has to
    // close.
    if (QWidget *marco = parentWidget(); marco != nullptr && marco->inherits("QMdiSubWindow"))
        marco->close();
    else
        close();
}

void FRMCtaFondos::menuDeLaLista()
{
    const QString opcion =
        MenuABM::Muestro(QCursor::pos(), !numeroActual().isEmpty(), [](QMenu &menu) {
            // The fifth entry of the shared menu is renamed for this window; the size is checked
            // so that a shorter menu is left alone.
            if (const QList<QAction *> items = menu.actions(); items.size() > 4)
                items[4]->setText(QStringLiteral("&Renumerar"));
        });
    // The size test is needed because contains() is true for an empty string, which would
    // otherwise count as an option, and for runs of letters such as "EM".
    if (QStringLiteral("NEMCI").contains(opcion) && opcion.size() == 1)
        Procesar(opcion);
}

// The first show or activation puts the focus on the list, once in the life of the window. A "Tag"
// of "Nuevo" asks it to start a new account.
bool FRMCtaFondos::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show) {
        if (!std::exchange(m_activada, true))
            RutinasGenerales::DoyFoco(m_cuentas->Vista());
        if (property("Tag").toString() == QLatin1String("Nuevo")) {
            // Cleared before the call, so that another activation event does not start a second
            // new account over the first.
            setProperty("Tag", QString());
            Procesar(QStringLiteral("N"));
        }
    }
    return QWidget::event(evento);
}

bool FRMCtaFondos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_cuentas->Vista() && evento->type() == QEvent::KeyPress &&
        MenuABM::Tecla(*static_cast<QKeyEvent *>(evento), *m_cuentas, [this](const QString &modo) {
            // Modifying without a current account becomes a new one, as with the double click.
            // Keys MenuABM::Tecla does not take go on to the list.
            Procesar(modo == QLatin1String("M") && numeroActual().isEmpty() ? QStringLiteral("N")
                                                                            : modo);
        }))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

// Opens this window from another one with a new account already started, and then returns the user
// to where they were. It does nothing when the menu entry is absent or disabled, so it offers no
// more than the menu does.
void FRMCtaFondos::AbroNueva(QWidget &desde, QWidget *foco)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QAction *item = principal != nullptr ? principal->Item(6, 1) : nullptr;
    if (item == nullptr || !item->isEnabled() ||
        !Ventanas::AbroHija(principal->Area(), QStringLiteral("FRMCtaFondos"),
                            {.variante = {}, .relojDeArena = false}))
        return;
    // AbroHija gives back no window here, so it is found by its type among the children; the
    // search stops at the first.
    for (QMdiSubWindow *sub : principal->Area()->subWindowList())
        if (auto *cuentas = qobject_cast<FRMCtaFondos *>(sub->widget())) {
            cuentas->Procesar(QStringLiteral("N"));
            break;
        }
    // The caller's window is activated before the focus is set, because activating a window can
    // move the focus. A caller outside such a frame just gets the focus back.
    if (auto *propia = qobject_cast<QMdiSubWindow *>(desde.parentWidget()))
        principal->Area()->setActiveSubWindow(propia);
    RutinasGenerales::DoyFoco(foco);
}
