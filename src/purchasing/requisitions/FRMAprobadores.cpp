/*
 * Maintains the purchase approvers through a grid of those stored and a card for the current one,
 * which holds separate settings and superiors for requisitions and for purchase sheets.
 * ProcesoOpcion receives a letter from the menu or the grid and prepares a new record, a change, a
 * view or a deletion. Acepto saves the card with both lists of superiors, and VuelvoALaGrilla ends
 * the edit. These steps share m_aprobador, m_modo and the enabled state of COMUsuario, which tells
 * EligoUsuario whether a user is being chosen for a new record.
 */
#include "FRMAprobadores.h"

#include "ArchivoUsuarios.h"
#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "FichasMaestro.h"
#include "ListaOpciones.h"
#include "MantenimientoAprobadores.h"
#include "MenuABM.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "Sistema.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These texts also tell the field list which tab a field belongs to, so the fields of one tab must
// all use the same constant.
const QString kRequerimientos = QStringLiteral("Requerimientos");
const QString kPlanillas = QStringLiteral("&Planilla de Compras");
// The rows a list of superiors shows at least; it grows to show every superior stored.
constexpr int kFilasSuperiores = 9;

// With two decimals the mask is #########0.00. It is a function and not a constant so that the
// number of decimals is read when a window is built.
QString mascaraImporte()
{
    return QStringLiteral("#########0.") + QString(DatosGenerales.DecimalImporte, u'0');
}

// Each entry ties a control to its column, and Muestro and Tomo carry values between the two.
// ArmoPropiedades fetches the controls by these same names, so a name changed here must change
// there too.
std::vector<Campos::Campo> CamposDelAprobador()
{
    using Campos::Tipo;
    // A field given no tab, such as the user, the name or the mail, stands above the tabs.
    const auto campo = [](const char *nombre, const QString &etiqueta, Tipo tipo,
                          const char *columna, const QString &pestania = {}) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = etiqueta,
                             .tipo = tipo,
                             .columna = QString::fromLatin1(columna),
                             .pestania = pestania};
    };
    const auto texto = [&](const char *nombre, const QString &etiqueta, const char *columna,
                           int largo) {
        Campos::Campo c = campo(nombre, etiqueta, Tipo::Texto, columna);
        c.largo = largo;
        return c;
    };
    const auto monto = [&](const char *nombre, const QString &etiqueta, const char *columna,
                           const QString &pestania) {
        Campos::Campo c = campo(nombre, etiqueta, Tipo::Numero, columna, pestania);
        c.mascara = mascaraImporte();
        return c;
    };
    // Each letter is the stored value of the option at the same position, so the letters must
    // follow the order in which ArmoPropiedades adds the texts.
    const auto tipo = [&](const char *nombre, const char *columna, const QString &letras,
                          const QString &pestania) {
        Campos::Campo c =
            campo(nombre, QStringLiteral("&Tipo de Aprobación"), Tipo::Opciones, columna, pestania);
        c.letras = letras;
        c.filas = 4;
        return c;
    };
    // The superiors have no column in the approver's record: the table is made here empty,
    // pongoLista fills it and tomoLista reads it back.
    const auto lista = [](const char *nombre, const QString &pestania) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QStringLiteral("Superiores a informar"),
                             .tipo = Tipo::Propio,
                             .filas = 4,
                             .pestania = pestania,
                             .crear = [] { return new QTableWidget; }};
    };
    const QString avisos = QStringLiteral("Enviar aviso de aprobación a los superiores");
    return {
        campo("COMUsuario", QStringLiteral("&Usuario"), Tipo::Combo, "USUARIO"),
        texto("TXTApellido", QStringLiteral("Apellido y &Nombre"), "NOMBRE", 30),
        texto("TXTEMail", QStringLiteral("&E-Mail"), "EMAIL", 60),
        tipo("OPTTipoAprob", "TIPOAPROB", QStringLiteral("12AN"), kRequerimientos),
        monto("TXTMonto", QStringLiteral("&Máximo Monto de Aprobación"), "MONTO", kRequerimientos),
        campo("CHKRequiere",
              QStringLiteral("&Requiere 2do Nivel de Aprobación si excede el Monto Máximo de "
                             "Aprobación 1er Nivel "),
              Tipo::Casilla, "CONDICION", kRequerimientos),
        campo("CHKAvisos", avisos, Tipo::Casilla, "AVISOS", kRequerimientos),
        lista("Tabla2", kRequerimientos),
        tipo("OPTTipoAprobPAC", "TIPOAPROBPAC", QStringLiteral("12A3N"), kPlanillas),
        monto("TXTMontoPAC", QStringLiteral("&Máximo Monto de Aprobación"), "MONTOPAC", kPlanillas),
        monto("TXTMontoPAC2", QStringLiteral("&Máximo Monto de Aprobación No Inventario"),
              "MONTOPAC2", kPlanillas),
        campo("CHKRequierePAC",
              QStringLiteral("&Requiere Próximo Nivel de Aprobación si excede el Monto Máximo "
                             "de Aprobación"),
              Tipo::Casilla, "CONDICIONPAC", kPlanillas),
        campo("CHKAvisosPAC", avisos, Tipo::Casilla, "AVISOSPAC", kPlanillas),
        lista("Tabla3", kPlanillas),
    };
}

void preparoLista(QTableWidget &t)
{
    t.setColumnCount(1);
    t.setHorizontalHeaderLabels({QStringLiteral("Superiores a informar")});
    t.horizontalHeader()->setStretchLastSection(true);
    t.verticalHeader()->hide();
}

// Each row a choice among the users and an empty entry; a superior stored who is no longer
// among the users stays on its row, so that a save keeps it.
void pongoLista(QTableWidget &t, const QStringList &usuarios, const QStringList &superiores)
{
    // Three superiors give nine rows, six of them blank; twelve give twelve rows. The cast is
    // needed because both arguments of std::max must have one type.
    const int filas = std::max(kFilasSuperiores, int(superiores.size()));
    t.setRowCount(filas);
    for (int i = 0; i < filas; ++i) {
        auto *eleccion = new QComboBox;
        eleccion->addItem(QString());
        eleccion->addItems(usuarios);
        // Past the end of the list this gives an empty text, which matches the blank entry added
        // first, so the spare rows show nothing.
        const QString superior = superiores.value(i);
        // The match is exact and minds case, so a stored name written differently from the user's
        // gets an entry of its own.
        if (eleccion->findText(superior) < 0)
            eleccion->addItem(superior);
        eleccion->setCurrentIndex(eleccion->findText(superior));
        // The table takes ownership of the combo and deletes the one it held, so filling a list
        // again discards choices not yet saved.
        t.setCellWidget(i, 0, eleccion);
    }
}

// Returns one text for each row, blank rows included, so a list of nine rows with two superiors
// still gives nine texts.
QStringList tomoLista(const QTableWidget &t)
{
    QStringList superiores;
    for (int i = 0; i < t.rowCount(); ++i)
        if (const auto *eleccion = qobject_cast<const QComboBox *>(t.cellWidget(i, 0)))
            superiores << eleccion->currentText().trimmed();
    return superiores;
}

// The names offered as superiors are those of the user combo, which must therefore be filled
// before a list is.
QStringList usuariosDe(const ComboMultiColumna &combo)
{
    QStringList usuarios;
    for (int i = 0; i < combo.count(); ++i)
        usuarios << combo.itemText(i);
    return usuarios;
}

} // namespace

FRMAprobadores::FRMAprobadores(QWidget *padre)
    : VentanaMaestro(QStringLiteral("FRMAprobadores"), MantenimientoAprobadores::kTitulo, padre),
      m_superiores(MantenimientoAprobadores::Filas())
{
    // Set before the first read of the record, which the constructor itself makes at its end.
    m_aprobador.setConexionActiva(*ConexionGestion);
    // This runs ArmoPropiedades, which sets the pointers to the card's controls. The rest of the
    // constructor uses them, so it has to come early.
    Dispongo(QStringLiteral("Apro&badores"), [this] { return ArmoPropiedades(); });

    const QString importe = mascaraImporte();
    const struct
    {
        const char *campo, *titulo;
        bool monto;
    } columnas[] = {{"USUARIO", "Usuario", false},
                    {"NOMBRE", "Apellido y Nombre", false},
                    {"EMAIL", "E-Mail", false},
                    {"MONTO", "Monto Aprobación Req.", true},
                    {"CONDICION", "Condición Req.", false},
                    {"TIPOAPROB", "Tipo Aprobación Req. ", false},
                    {"AVISOS", "Enviar Avisos Req.", false},
                    {"MONTOPAC", "Monto Aprobación Planilla", true},
                    {"CONDICIONPAC", "Condición Planilla", false},
                    {"TIPOAPROBPAC", "Tipo Aprobación Planilla", false},
                    {"AVISOSPAC", "Enviar Avisos Planilla", false}};
    // The captions hold accented letters and are read as UTF-8; the two amounts take the money
    // mask and the other columns no format.
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .NumberFormat = c.monto ? importe : QString()});

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The locks read here are what ProcesoOpcion checks before a new record (1), a deletion (2) or
    // a change (3).
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("AP"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("APROBADORES"));
    // The users of the users file that are enabled and not expired, in record order, with
    // the name and address proposed for each.
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    // If the users file cannot be read, the combo and the map stay empty and the window opens all
    // the same; superiors already stored still show, since pongoLista adds them.
    if (ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                             ConstantesInicio::TituloPrograma())) {
        const QSignalBlocker callado(COMUsuario);
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            if (!u.Nombre.isEmpty() && !u.Inhabilitado &&
                !ArchivoUsuarios::CuentaVencida(u, QDate::currentDate())) {
                COMUsuario->AddItem(u.Nombre);
                // Kept by user name, for EligoUsuario to propose both values when that user is
                // chosen.
                m_usuarios.insert(u.Nombre, {u.NombreCompleto.trimmed(), u.Email.trimmed()});
            }
    }
    // The control exists even when hidden, so the methods that clear or enable the amounts need no
    // special case.
    if (DatosGenerales.NMOD != u"GISP")
        m_campos->Oculto(QStringLiteral("TXTMontoPAC2"));
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = QStringLiteral("SELECT * FROM APROBADORES ");
    m_estado.orden = QStringLiteral("ORDER BY USUARIO");
    m_estado.nombre = QStringLiteral("APROBADORES");
    RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    FichasMaestro::Conecto(
        *this, *m_tabla, *TabDatos,
        [this] {
            // On an empty grid there is no current code, and a new record is the one choice left
            // enabled.
            const bool conCodigo = !MenuABM::CodigoActual(*m_tabla).isEmpty();
            return MenuABM::MuestroOpciones(
                QCursor::pos(),
                {{.titulo = QStringLiteral("Nuevo")},
                 {.titulo = QStringLiteral("Eliminar"), .habilitado = conCodigo},
                 {.titulo = QStringLiteral("Modificar"), .habilitado = conCodigo},
                 {.titulo = QStringLiteral("Copiar"), .visible = false},
                 {.titulo = QStringLiteral("Imagenes o Adjuntos"), .visible = false}});
        },
        [this](const QString &codigo) { ProcesoOpcion(codigo); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAprobadores::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMAprobadores::Cancelo);
    // Connected after the combo is filled, so loading the users proposes nothing.
    connect(COMUsuario, &QComboBox::currentIndexChanged, this, &FRMAprobadores::EligoUsuario);
    for (ListaOpciones *tipo : {OPTTipoAprob, OPTTipoAprobPAC})
        connect(tipo, &ListaOpciones::Cambio, this, &FRMAprobadores::HabilitoTipos);
    // The notice boxes decide whether the lists of superiors can be used, so they go through the
    // same method as the types.
    for (QCheckBox *avisos : {CHKAvisos, CHKAvisosPAC})
        connect(avisos, &QCheckBox::toggled, this, &FRMAprobadores::HabilitoTipos);
    for (EditNumero *monto : {TXTMonto, TXTMontoPAC, TXTMontoPAC2})
        AlClicDerecho(monto, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    CMDAceptar->setEnabled(false);
    COMUsuario->setEnabled(false);
    // The defaults come first because the view that follows returns at once on an empty grid, and
    // the lists would otherwise have no rows.
    PongoDefectos();
    ProcesoOpcion(QStringLiteral("V"));
    TabDatos->setCurrentIndex(0);
}

FRMAprobadores::~FRMAprobadores() = default;

// Builds the card's page from the field list and keeps a pointer to each control the other methods
// use. The tab widget is created first because the field table places controls on it.
QWidget *FRMAprobadores::ArmoPropiedades()
{
    auto *pagina = new QWidget;
    TabAprobaciones = new QTabWidget(pagina);
    TabAprobaciones->setObjectName(QStringLiteral("TabAprobaciones"));
    m_campos = std::make_unique<Campos::Tabla>(pagina, CamposDelAprobador(), TabAprobaciones);
    const Campos::Tabla &c = *m_campos;
    COMUsuario = c.Control<ComboMultiColumna>(QStringLiteral("COMUsuario"));
    TXTApellido = c.Control<QLineEdit>(QStringLiteral("TXTApellido"));
    TXTEMail = c.Control<QLineEdit>(QStringLiteral("TXTEMail"));
    TXTMonto = c.Control<EditNumero>(QStringLiteral("TXTMonto"));
    CHKRequiere = c.Control<QCheckBox>(QStringLiteral("CHKRequiere"));
    OPTTipoAprob = c.Control<ListaOpciones>(QStringLiteral("OPTTipoAprob"));
    CHKAvisos = c.Control<QCheckBox>(QStringLiteral("CHKAvisos"));
    Tabla2 = c.Control<QTableWidget>(QStringLiteral("Tabla2"));
    TXTMontoPAC = c.Control<EditNumero>(QStringLiteral("TXTMontoPAC"));
    TXTMontoPAC2 = c.Control<EditNumero>(QStringLiteral("TXTMontoPAC2"));
    CHKRequierePAC = c.Control<QCheckBox>(QStringLiteral("CHKRequierePAC"));
    OPTTipoAprobPAC = c.Control<ListaOpciones>(QStringLiteral("OPTTipoAprobPAC"));
    CHKAvisosPAC = c.Control<QCheckBox>(QStringLiteral("CHKAvisosPAC"));
    Tabla3 = c.Control<QTableWidget>(QStringLiteral("Tabla3"));
    for (const char *texto :
         {"1er Nivel Exclusivamente", "2do Nivel Exclusivamente", "Ambos Niveles", "No Aprueba"})
        OPTTipoAprob->AddItem(QString::fromLatin1(texto));
    // With the letters 12A3N, the third text stores A, the fourth 3 and the last N. A text added
    // or moved here needs the same change in the letters.
    for (const char *texto : {"1er Nivel Exclusivamente", "2do Nivel Exclusivamente",
                              "Ambos Niveles (1 y 2)", "3er Nivel Exclusivamente", "No Aprueba"})
        OPTTipoAprobPAC->AddItem(QString::fromLatin1(texto));
    for (QTableWidget *lista : {Tabla2, Tabla3})
        preparoLista(*lista);
    // Focusing a type list shows its tab.
    RutinasGenerales::TraigoFichaConFoco(*TabAprobaciones, {OPTTipoAprob, OPTTipoAprobPAC});
    // The fields without a tab go on top, and the tabs take the height left over.
    auto *todo = new QVBoxLayout(pagina);
    todo->addLayout(c.Disposicion());
    todo->addWidget(TabAprobaciones, 1);
    return pagina;
}

// N starts a new record, M changes the current one, V shows it and E deletes it; another letter
// does nothing. M and N set m_modo, which Acepto reads later, while a view leaves it alone.
void FRMAprobadores::ProcesoOpcion(const QString &codigo)
{
    const QString actual = MenuABM::CodigoActual(*m_tabla);
    // A new record is the one option that needs no current row.
    if (codigo != u"N" && actual.isEmpty())
        return;
    if (codigo == u"N") {
        // Checked before anything is touched, so a locked option leaves the card and the mode as
        // they were.
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        m_modo = codigo;
        // The previous record and its superiors are dropped first, so that nothing of them goes
        // into the new one.
        m_aprobador.Limpiar();
        m_superiores.Olvido();
        PongoDefectos();
        FichasMaestro::Edito(*TabDatos, *CMDAceptar);
        TabAprobaciones->setCurrentIndex(0);
        COMUsuario->setEnabled(true);
        // Called by hand because the combo may already stand on a user, in which case no change is
        // signalled. It must follow the enabling above, as it does nothing while the combo is
        // disabled.
        EligoUsuario();
        COMUsuario->setFocus();
    } else if (codigo == u"M") {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        // If the record cannot be read, the mode is unchanged and the user is back on the grid.
        if (!m_aprobador.Leer(actual, true)) {
            m_tabla->setFocus();
            return;
        }
        m_modo = codigo;
        MuestroDatos();
        FichasMaestro::Edito(*TabDatos, *CMDAceptar);
        // The user is the record's key, so it cannot be changed here; another user needs a new
        // record.
        COMUsuario->setEnabled(false);
        TXTApellido->setFocus();
    } else if (codigo == u"V") {
        if (m_aprobador.Leer(actual)) {
            // Disabled before the data is shown: showing it moves the combo, and EligoUsuario
            // would otherwise put the proposed name and mail over the stored ones.
            COMUsuario->setEnabled(false);
            MuestroDatos();
        }
    } else if (codigo == u"E") {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        MantenimientoAprobadores::Elimino(m_aprobador, actual);
        // Read again in every case, with no test of how the deletion went.
        RutinasGrilla::RefrescoGrilla(m_estado);
        m_tabla->setFocus();
    }
}

// Prepares the card for a record not yet stored, without touching the chosen user. Both lists are
// rebuilt with nine blank rows.
void FRMAprobadores::PongoDefectos()
{
    TXTApellido->clear();
    TXTEMail->clear();
    for (EditNumero *monto : {TXTMonto, TXTMontoPAC, TXTMontoPAC2})
        monto->setValor(0);
    for (QCheckBox *casilla : {CHKRequiere, CHKAvisos, CHKRequierePAC, CHKAvisosPAC})
        casilla->setChecked(true);
    // The first option carries the letter 1 in both lists, which is a type that enables its group
    // of controls.
    OPTTipoAprob->setListIndex(0);
    OPTTipoAprobPAC->setListIndex(0);
    pongoLista(*Tabla2, usuariosDe(*COMUsuario), {});
    pongoLista(*Tabla3, usuariosDe(*COMUsuario), {});
    // Comes last because it works from the types and boxes set above.
    HabilitoTipos();
}

// Needs m_aprobador already read, since both the fields and the key used to find the superiors
// come from it.
void FRMAprobadores::MuestroDatos()
{
    m_campos->Muestro(m_aprobador);
    // The user's superiors as stored, each list as long as they are.
    const MantenimientoAprobadores::Superiores s =
        MantenimientoAprobadores::Leo(m_superiores, m_aprobador.USUARIO());
    pongoLista(*Tabla2, usuariosDe(*COMUsuario), s.requerimientos);
    pongoLista(*Tabla3, usuariosDe(*COMUsuario), s.planillas);
    HabilitoTipos();
}

void FRMAprobadores::EligoUsuario()
{
    // The combo is enabled just while a new record is entered. At other times it moves because a
    // stored record is being shown, and nothing must be proposed.
    if (!COMUsuario->isEnabled())
        return;
    const auto hallado = m_usuarios.constFind(COMUsuario->currentText());
    // A user not in the map leaves the name and mail as they are.
    if (hallado != m_usuarios.cend()) {
        TXTApellido->setText(hallado->first);
        TXTEMail->setText(hallado->second);
    }
    // Superiors may be stored for this user even though the approver is new; if so, they are
    // offered as the starting lists.
    const MantenimientoAprobadores::Superiores s =
        MantenimientoAprobadores::Leo(m_superiores, COMUsuario->currentText());
    pongoLista(*Tabla2, usuariosDe(*COMUsuario), s.requerimientos);
    pongoLista(*Tabla3, usuariosDe(*COMUsuario), s.planillas);
    HabilitoTipos();
}

// Brings the controls into line with both approval types. For requisitions just the letter 1
// enables them; for purchase sheets 1, 2 and A do. With 3 or N, the sheets' amounts, condition,
// notices and superiors are all disabled.
void FRMAprobadores::HabilitoTipos()
{
    const bool requerimientos = m_campos->Letra(QStringLiteral("OPTTipoAprob")) == u"1";
    const QString tipoPAC = m_campos->Letra(QStringLiteral("OPTTipoAprobPAC"));
    const bool planillas = tipoPAC == u"1" || tipoPAC == u"2" || tipoPAC == u"A";
    for (QWidget *control : {static_cast<QWidget *>(CHKRequiere), static_cast<QWidget *>(TXTMonto),
                             static_cast<QWidget *>(CHKAvisos)})
        control->setEnabled(requerimientos);
    for (QWidget *control :
         {static_cast<QWidget *>(CHKRequierePAC), static_cast<QWidget *>(TXTMontoPAC),
          static_cast<QWidget *>(CHKAvisosPAC), static_cast<QWidget *>(TXTMontoPAC2)})
        control->setEnabled(planillas);
    {
        // Both boxes signal this very method when toggled, so unticking them unblocked would call
        // it again from within.
        const QSignalBlocker r(CHKAvisos), p(CHKAvisosPAC);
        // The notice is cleared with its type, while the amounts and the condition keep their
        // values when disabled.
        if (!requerimientos)
            CHKAvisos->setChecked(false);
        if (!planillas)
            CHKAvisosPAC->setChecked(false);
    }
    // Read after the boxes are settled: a list opens when its type allows notices and its notice
    // box is ticked.
    Tabla2->setEnabled(requerimientos && CHKAvisos->isChecked());
    Tabla3->setEnabled(planillas && CHKAvisosPAC->isChecked());
}

// Saves the card, whether new or changed. A missing user, or a new one who is already an approver,
// returns to the card with the focus on the combo and saves nothing.
void FRMAprobadores::Acepto()
{
    const bool nuevo = m_modo == u"N";
    const QString usuario = COMUsuario->currentText().trimmed();
    // The search for a duplicate is made for a new record alone; in a change the record is bound
    // to exist.
    if (usuario.isEmpty() || (nuevo && m_aprobador.Existe(usuario, true))) {
        TabDatos->setCurrentIndex(1);
        COMUsuario->setFocus();
        return;
    }
    m_campos->Tomo(m_aprobador);
    // Set after the fields are taken, so that the trimmed name is the one saved as the key.
    m_aprobador.setUSUARIO(usuario);
    GrabacionRegistro::Resultado grabado;
    {
        // The block ends the hourglass as soon as the save is over, before TrasGrabar takes up the
        // result.
        Sistema::RelojDeArena reloj;
        grabado = MantenimientoAprobadores::Grabo(
            m_aprobador, nuevo, {tomoLista(*Tabla2), tomoLista(*Tabla3)}, m_superiores);
    }
    // Gets three ways to go on: show the record as stored, clear the card for another new one, or
    // return to the grid. They refer to the local user name, so they must be called before this
    // method returns.
    FichasMaestro::TrasGrabar(
        grabado, nuevo,
        [this, &usuario] {
            if (m_aprobador.Leer(usuario, true))
                MuestroDatos();
        },
        [this] {
            m_aprobador.Limpiar();
            m_superiores.Olvido();
            PongoDefectos();
            COMUsuario->setFocus();
        },
        [this] { VuelvoALaGrilla(); });
}

// Ends an edit after a save or a cancellation. Disabling the combo first keeps EligoUsuario quiet
// from here on, and an empty mode means no edit is under way.
void FRMAprobadores::VuelvoALaGrilla()
{
    COMUsuario->setEnabled(false);
    m_modo.clear();
    FichasMaestro::Vuelvo(*TabDatos, *CMDAceptar, m_estado);
}

void FRMAprobadores::Cancelo()
{
    // The return to the grid is passed as a function, so it happens when FichasMaestro::Cancelo
    // calls it and not before.
    FichasMaestro::Cancelo(*this, *TabDatos, [this] { VuelvoALaGrilla(); });
}

// The grid and the lists of superiors handle Enter themselves; elsewhere it moves to the next
// control. The lists are also compared directly because a widget is not its own ancestor, while
// the ancestor test covers the combos in their cells.
EfectoEnter FRMAprobadores::AlEnter(QWidget *control)
{
    if (control == m_tabla->Vista() || Tabla2->isAncestorOf(control) ||
        Tabla3->isAncestorOf(control) || control == Tabla2 || control == Tabla3)
        return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}
