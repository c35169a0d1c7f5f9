/*
 * Maintains sellers and collectors on two tabs, a grid and a record form. CamposDelVendedor
 * describes the fields, ArmoPropiedades turns them into controls, and m_campos then carries values
 * both ways between those controls and m_vendedor. A menu choice enters through ProcesoOpcion,
 * which sets m_modo, checks the user's locks and fills the form; Acepto collects, validates and
 * saves, and VuelvoALaGrilla clears the mode. m_modo decides whether a save is for a new seller
 * and whether Enter on the number looks for a duplicate.
 */
#include "FRMVendedores.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "EditNumero.h"
#include "FichasMaestro.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The seller's fields, the sales and collection ways each in its frame, side by side: their
// captions stand above the options and the percentage, the groups' heading above the nine
// groups beside them.
std::vector<Campos::Campo> CamposDelVendedor()
{
    using Campos::Tipo;
    // These texts name the frames, and ArmoPropiedades finds the frames by the same words, so a
    // change here must be made there too.
    const QString ventas = QStringLiteral("Ventas");
    const QString cobranzas = QStringLiteral("Cobranzas");
    const auto campo = [](const QString &nombre, const QString &etiqueta, Tipo tipo,
                          const QString &columna, const QString &marco = {}, int bloque = 0) {
        return Campos::Campo{.nombre = nombre,
                             .etiqueta = etiqueta,
                             .tipo = tipo,
                             .columna = columna,
                             .bloque = bloque,
                             .marco = marco};
    };
    // A commission or a group's share, of four decimals, unless a mask is given.
    const auto porcentaje = [&](const QString &nombre, const QString &etiqueta,
                                const QString &columna, const QString &marco, int bloque = 0,
                                const QString &mascara = QStringLiteral("##0.0000")) {
        Campos::Campo c = campo(nombre, etiqueta, Tipo::Numero, columna, marco, bloque);
        c.mascara = mascara;
        return c;
    };
    const auto texto = [&](const QString &nombre, const QString &etiqueta, const QString &columna,
                           int largo) {
        Campos::Campo c = campo(nombre, etiqueta, Tipo::Texto, columna);
        c.largo = largo;
        return c;
    };
    // One letter per option, in the order in which ArmoPropiedades adds the option texts: with
    // "CSN" the third option stands for N in the column.
    const auto opciones = [&](const QString &nombre, const QString &columna, const QString &letras,
                              const QString &marco, int filas = 1) {
        Campos::Campo c = campo(nombre, {}, Tipo::Opciones, columna, marco);
        c.letras = letras;
        c.filas = filas;
        return c;
    };
    const auto rotulo = [](const QString &nombre, const QString &leyenda, const QString &marco,
                           int bloque = 0, bool alLado = false) {
        // A heading has no column, so the table gets it from the crear factory. The caption is
        // captured by value because the factory runs after this lambda has returned.
        return Campos::Campo{.nombre = nombre,
                             .tipo = Tipo::Propio,
                             .alLado = alLado,
                             .bloque = bloque,
                             .marco = marco,
                             .crear = [leyenda] { return new QLabel(leyenda); }};
    };
    // The ampersands in the headings act as shortcuts only once ArmoPropiedades has given each
    // label its buddy control.
    std::vector<Campos::Campo> campos{
        texto(QStringLiteral("TXTNumero"), QStringLiteral("&Número"), QStringLiteral("NUMERO"), 3),
        texto(QStringLiteral("TXTApellido"), QStringLiteral("Apellido y &Nombre"),
              QStringLiteral("APEYNOM"), 30),
        porcentaje(QStringLiteral("TXTMaxDescuento"), QStringLiteral("&Máximo Descuento"),
                   QStringLiteral("MAXDESC"), {}, 0, QStringLiteral("##0.00")),
        campo(QStringLiteral("CHKModPrecios"),
              QStringLiteral("&Modifica Precios en Facturación, Pedidos y Remitos."), Tipo::Casilla,
              QStringLiteral("MODIFPREC")),
        rotulo(QStringLiteral("LBLFormaVentas"), QStringLiteral("&Forma de Cálculo"), ventas),
        opciones(QStringLiteral("OPTVentas"), QStringLiteral("CALCVTAS"), QStringLiteral("CSN"),
                 ventas, 3),
        rotulo(QStringLiteral("LBLPorcentajeVentas"), QStringLiteral("P&orcentaje"), ventas),
        porcentaje(QStringLiteral("TXTVentas"), {}, QStringLiteral("COMISVTA"), ventas),
        rotulo(QStringLiteral("LBLGrupos"), QStringLiteral("&Grupo           Porcentaje"), ventas,
               1)};
    // Control names count from 0, captions and columns from 1: g = 0 makes TXTGrupo_0, captioned
    // "1º", on column GRUPO1.
    for (int g = 0; g < 9; ++g)
        campos.push_back(porcentaje(QStringLiteral("TXTGrupo_") + QString::number(g),
                                    QString::number(g + 1) + QStringLiteral("º"),
                                    QStringLiteral("GRUPO") + QString::number(g + 1), ventas, 1));
    campos.push_back(rotulo(QStringLiteral("LBLFormaCobranzas"),
                            QStringLiteral("&Forma de Cálculo"), cobranzas, 0, true));
    // Collections have four ways against three for sales, so index 2 means F here but N in
    // OPTVentas; HabilitoPorcentajes depends on that difference.
    campos.push_back(opciones(QStringLiteral("OPTCobranzas"), QStringLiteral("CALCCOB"),
                              QStringLiteral("CSFN"), cobranzas));
    campos.push_back(
        rotulo(QStringLiteral("LBLPorcentajeCobranzas"), QStringLiteral("P&orcentaje"), cobranzas));
    campos.push_back(
        porcentaje(QStringLiteral("TXTCobranzas"), {}, QStringLiteral("COMISCOB"), cobranzas));
    campos.push_back(campo(QStringLiteral("COMDeposito"), QStringLiteral("&Depósito Asignado"),
                           Tipo::Combo, QStringLiteral("DEPOSITO")));
    return campos;
}

} // namespace

// The order matters: the page is built first, the user's locks and the grid state are filled in
// before the grid opens, and the fields are cleared last, when every control and connection
// exists.
FRMVendedores::FRMVendedores(QWidget *padre)
    : VentanaMaestro(QStringLiteral("FRMVendedores"), MantenimientoVendedores::kTitulo, padre)
{
    m_vendedor.setConexionActiva(*ConexionGestion);
    // The control pointers used further down are set by ArmoPropiedades, so nothing may touch a
    // field before this call.
    Dispongo(QStringLiteral("&Vendedores y Cobradores"), [this] { return ArmoPropiedades(); });

    const struct
    {
        const char *campo, *titulo, *formato;
    } columnas[] = {{"Numero", "Número", ""},
                    {"ApeyNom", "Apellido y Nombre", ""},
                    {"MaxDesc", "Max. Desc.", "##0.00"},
                    {"ModifPrec", "Modif. Precios", ""},
                    {"CalcVtas", "Calc.Vtas.", ""},
                    {"CalcCob", "Calc.Cob.", ""},
                    {"ComisVta", "Com.Vtas.", "##0.0000"},
                    {"ComisCob", "Com.Cob.", "##0.0000"}};
    // The captions hold accented letters and are decoded as UTF-8; field names and formats are
    // plain ASCII.
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .NumberFormat = QString::fromLatin1(c.formato)});
    for (int g = 1; g <= 9; ++g)
        m_tabla->AgregoColumna({.DataField = QStringLiteral("Grupo") + QString::number(g),
                                .Caption = QStringLiteral("Grupo ") + QString::number(g),
                                .NumberFormat = QStringLiteral("##0.0000")});
    for (const auto &[campo, titulo] :
         {std::pair{"DEPOSITO", "Depósito"}, std::pair{"FECALTA", "Fecha Alta"},
          std::pair{"USUARIO", "Usuario Alta"}, std::pair{"FECMOD", "Fecha Modificación"},
          std::pair{"USRMOD", "Usuario Modificación"}})
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(titulo)});

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // One character per lock, read by position: 1 stops a new or copied seller, 2 a deletion, 3 a
    // modification, and 4 to 7 disable the fields listed in HabilitarCampos.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("VE"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("VENDEDORES"));
    RutinasDorsel::CargoComboTablas(*COMDeposito, QStringLiteral("15"), 2, 15,
                                    QStringLiteral("DFAC"));
    COMDeposito->AddItem(QStringLiteral(";Sin Asignar"));
    // The state is a member because the refresh after a deletion and the return from the form use
    // it again.
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = QStringLiteral("SELECT * FROM VENDEDOR ");
    m_estado.orden = QStringLiteral("ORDER BY NUMERO");
    m_estado.nombre = QStringLiteral("VENDEDORES");
    RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    // The menu opens at the mouse pointer and is told whether the grid stands on a seller; the
    // code chosen there reaches ProcesoOpcion.
    FichasMaestro::Conecto(
        *this, *m_tabla, *TabDatos,
        [this] {
            return MenuABM::Muestro(QCursor::pos(), !MenuABM::CodigoActual(*m_tabla).isEmpty());
        },
        [this](const QString &codigo) { ProcesoOpcion(codigo); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMVendedores::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMVendedores::Cancelo);
    // Both option groups share one slot, which works out the enabled state of all the percentages
    // each time.
    connect(OPTVentas, &ListaOpciones::Cambio, this, &FRMVendedores::HabilitoPorcentajes);
    connect(OPTCobranzas, &ListaOpciones::Cambio, this, &FRMVendedores::HabilitoPorcentajes);
    for (EditNumero *campo : TXTGrupo)
        AlClicDerecho(campo, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    for (EditNumero *campo : {TXTMaxDescuento, TXTVentas, TXTCobranzas})
        AlClicDerecho(campo, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    RutinasGenerales::ControloRango(*this, *TXTMaxDescuento, 0, 100, CMDCancelar);
    // Nothing is being edited yet; ProcesoOpcion passes this button to FichasMaestro::Edito when
    // an edit begins.
    CMDAceptar->setEnabled(false);
    LimpioCampos();
    TabDatos->setCurrentIndex(0);
}

FRMVendedores::~FRMVendedores() = default;

// Creates the controls from the field table and keeps typed pointers to them, looked up by the
// names given in CamposDelVendedor. A renamed field must be renamed in both places.
QWidget *FRMVendedores::ArmoPropiedades()
{
    auto *pagina = new QWidget;
    // Kept as a member because MuestroDatos and AsignoPropiedades move the values through it for
    // as long as the window lives.
    m_campos = std::make_unique<Campos::Tabla>(pagina, CamposDelVendedor());
    const Campos::Tabla &c = *m_campos;
    TXTNumero = c.Control<QLineEdit>(QStringLiteral("TXTNumero"));
    TXTApellido = c.Control<QLineEdit>(QStringLiteral("TXTApellido"));
    TXTMaxDescuento = c.Control<EditNumero>(QStringLiteral("TXTMaxDescuento"));
    CHKModPrecios = c.Control<QCheckBox>(QStringLiteral("CHKModPrecios"));
    FRAVentas = c.Marco(QStringLiteral("Ventas"));
    OPTVentas = c.Control<ListaOpciones>(QStringLiteral("OPTVentas"));
    TXTVentas = c.Control<EditNumero>(QStringLiteral("TXTVentas"));
    for (int g = 0; g < 9; ++g)
        TXTGrupo[g] = c.Control<EditNumero>(QStringLiteral("TXTGrupo_") + QString::number(g));
    FRACobranzas = c.Marco(QStringLiteral("Cobranzas"));
    OPTCobranzas = c.Control<ListaOpciones>(QStringLiteral("OPTCobranzas"));
    TXTCobranzas = c.Control<EditNumero>(QStringLiteral("TXTCobranzas"));
    COMDeposito = c.Control<ComboMultiColumna>(QStringLiteral("COMDeposito"));
    // A QLabel shortcut moves the focus to its buddy. The groups' heading covers nine fields, so
    // it leads to the first of them.
    for (const auto &[rotulo, campo] :
         {std::pair{"LBLFormaVentas", static_cast<QWidget *>(OPTVentas)},
          std::pair{"LBLPorcentajeVentas", static_cast<QWidget *>(TXTVentas)},
          std::pair{"LBLGrupos", static_cast<QWidget *>(TXTGrupo[0])},
          std::pair{"LBLFormaCobranzas", static_cast<QWidget *>(OPTCobranzas)},
          std::pair{"LBLPorcentajeCobranzas", static_cast<QWidget *>(TXTCobranzas)}})
        c.Control<QLabel>(QString::fromLatin1(rotulo))->setBuddy(campo);
    // The order of these texts must follow the letters "CSN" and "CSFN" of the field table, since
    // an option is matched to its letter by position.
    for (const char *texto : {"Con Impuestos", "Sin Impuestos", "No Calcula"})
        OPTVentas->AddItem(QString::fromLatin1(texto));
    for (const char *texto : {"Con Impuestos", "Sin Impuestos", "Según Factura", "No Calcula"})
        OPTCobranzas->AddItem(QString::fromUtf8(texto));

    auto *todo = new QVBoxLayout(pagina);
    todo->addLayout(c.Disposicion());
    todo->addStretch();
    // Only the number, the collections percentage and the groups are watched; they are the fields
    // for which eventFilter has a shortcut or a completion.
    for (QWidget *campo : {static_cast<QWidget *>(TXTNumero), static_cast<QWidget *>(TXTCobranzas)})
        campo->installEventFilter(this);
    for (EditNumero *grupo : TXTGrupo)
        grupo->installEventFilter(this);
    return pagina;
}

void FRMVendedores::ProcesoOpcion(const QString &codigo)
{
    m_modo = codigo;
    HabilitarCampos();
    const QString actual = MenuABM::CodigoActual(*m_tabla);
    // A new seller needs no current row; every other code does.
    if (codigo != QLatin1String("N") && actual.isEmpty())
        return;
    if (codigo == QLatin1String("N") || codigo == QLatin1String("C")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        // A new seller starts from empty fields, while a copy loses only its number and keeps the
        // rest as the form shows it.
        if (codigo == QLatin1String("N"))
            LimpioCampos();
        else
            TXTNumero->clear();
        m_vendedor.Limpiar();
        // From here on a copy is a new seller, so that Acepto and AlEnter treat its number as one
        // not yet in use.
        m_modo = QStringLiteral("N");
        FichasMaestro::Edito(*TabDatos, *CMDAceptar);
        TXTNumero->setEnabled(true);
        TXTNumero->setFocus();
    } else if (codigo == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        // When the record cannot be read the form is not opened for editing, and the focus goes
        // back to the grid.
        if (!m_vendedor.Leer(actual, true)) {
            m_tabla->setFocus();
            return;
        }
        MuestroDatos();
        FichasMaestro::Edito(*TabDatos, *CMDAceptar);
        // The number identifies the record being modified, so it cannot be edited here; the focus
        // starts on the name instead.
        TXTNumero->setEnabled(false);
        TXTApellido->setFocus();
    } else if (codigo == QLatin1String("V")) {
        // Viewing fills the form but does not call Edito, so no edit is begun.
        if (m_vendedor.Leer(actual)) {
            TXTNumero->setEnabled(false);
            MuestroDatos();
        }
    } else if (codigo == QLatin1String("I")) {
        // The attachments are looked up under the letter V and the seller's code: seller 001 gives
        // "V001".
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("V") + actual);
        m_tabla->setFocus();
    } else if (codigo == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        MantenimientoVendedores::Elimino(m_vendedor, actual);
        // The grid is refreshed whatever came of the deletion, as its result is not examined here.
        RutinasGrilla::RefrescoGrilla(m_estado);
        m_tabla->setFocus();
    }
}

// Positions count from 1, hence the - 1 for mid(). With "NNNNSNN" only CHKModPrecios is disabled;
// a string too short gives an empty piece and locks nothing. The last two entries are frames, so
// one letter covers all the fields inside. This method only disables, and never enables a field
// again.
void FRMVendedores::HabilitarCampos()
{
    const std::pair<int, QWidget *> bloqueables[] = {
        {4, TXTMaxDescuento}, {5, CHKModPrecios}, {6, FRAVentas}, {7, FRACobranzas}};
    for (const auto &[posicion, control] : bloqueables)
        if (m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S"))
            control->setEnabled(false);
}

// A percentage is open only when the way of calculation uses it. For sales that is every way but
// "No Calcula", index 2, and the groups follow the same rule. For collections it is indexes 0 and
// 1, so "Según Factura" and "No Calcula" both close it. Enabling a field inside a locked frame
// does not open it, because Qt keeps the children of a disabled widget disabled.
void FRMVendedores::HabilitoPorcentajes()
{
    const bool ventas = OPTVentas->ListIndex() != 2;
    TXTVentas->setEnabled(ventas);
    for (EditNumero *grupo : TXTGrupo)
        grupo->setEnabled(ventas);
    TXTCobranzas->setEnabled(OPTCobranzas->ListIndex() < 2);
}

void FRMVendedores::LimpioCampos()
{
    TXTNumero->clear();
    TXTApellido->clear();
    TXTMaxDescuento->setValor(0);
    CHKModPrecios->setChecked(false);
    OPTVentas->setListIndex(0);
    OPTCobranzas->setListIndex(0);
    TXTVentas->setValor(0);
    TXTCobranzas->setValor(0);
    for (EditNumero *grupo : TXTGrupo)
        grupo->setValor(0);
    // Called outright, so the percentages are right even if the options were already at 0 and had
    // no change to report.
    HabilitoPorcentajes();
}

// Loading a seller can change both ways of calculation, so the percentages are enabled or disabled
// again afterwards.
void FRMVendedores::MuestroDatos()
{
    m_campos->Muestro(m_vendedor);
    HabilitoPorcentajes();
}

void FRMVendedores::AsignoPropiedades()
{
    m_campos->Tomo(m_vendedor);
    // Set after Tomo so that the completed code, and not the text as typed, is what gets checked
    // and saved.
    m_vendedor.setNUMERO(MantenimientoVendedores::CompletoCodigo(TXTNumero->text()));
}

// Translates the field that the validation objects to into the control that shows it; the number
// is the fallback.
QWidget *FRMVendedores::CampoDeFoco(const MantenimientoVendedores::Foco &foco) const
{
    using MantenimientoVendedores::Campo;
    switch (foco.campo) {
    case Campo::Ventas:
        return TXTVentas;
    case Campo::Cobranzas:
        return TXTCobranzas;
    case Campo::Grupo:
        // Groups are numbered from 1 and the array from 0. The bound keeps the index valid: group
        // 3 gives TXTGrupo[2], 0 gives the first and 12 the last.
        return TXTGrupo[qBound(1, foco.grupo, 9) - 1];
    case Campo::Numero:
        break;
    }
    return TXTNumero;
}

// Nothing is saved until the validation returns no field to correct. Otherwise the form's tab is
// brought forward first, so that the field is visible when it takes the focus.
void FRMVendedores::Acepto()
{
    const bool nuevo = m_modo == QLatin1String("N");
    AsignoPropiedades();
    if (const auto foco = MantenimientoVendedores::Controlo(m_vendedor, nuevo)) {
        TabDatos->setCurrentIndex(1);
        CampoDeFoco(*foco)->setFocus();
        return;
    }
    GrabacionRegistro::Resultado grabado;
    {
        // The wait cursor lasts for this block only and is gone before TrasGrabar deals with the
        // result.
        Sistema::RelojDeArena reloj;
        grabado = MantenimientoVendedores::Grabo(m_vendedor, nuevo);
    }
    // TrasGrabar gets the result and three ways to go on: reload the seller from the database and
    // show it, empty the form for another new seller, or return to the grid.
    FichasMaestro::TrasGrabar(
        grabado, nuevo,
        [this] {
            if (m_vendedor.Leer(m_vendedor.NUMERO(), true))
                MuestroDatos();
        },
        [this] {
            LimpioCampos();
            // The record is emptied along with the fields, so nothing of the previous seller
            // passes into the next.
            m_vendedor.Limpiar();
            TXTNumero->setFocus();
        },
        [this] { VuelvoALaGrilla(); });
}

// The common way out after saving or cancelling. Clearing the mode stops AlEnter from treating the
// number as a new one.
void FRMVendedores::VuelvoALaGrilla()
{
    m_modo.clear();
    FichasMaestro::Vuelvo(*TabDatos, *CMDAceptar, m_estado);
}

void FRMVendedores::Cancelo()
{
    FichasMaestro::Cancelo(*this, *TabDatos, [this] { VuelvoALaGrilla(); });
}

// Says what Enter does: the grid handles the key itself, and other fields pass the focus on. The
// number of a new seller is completed first and then looked up, because the lookup needs the full
// code; a code already taken keeps the focus there.
EfectoEnter FRMVendedores::AlEnter(QWidget *control)
{
    if (control == m_tabla->Vista())
        return EfectoEnter::DelControl;
    if (control == TXTNumero && m_modo == QLatin1String("N")) {
        TXTNumero->setText(MantenimientoVendedores::CompletoCodigo(TXTNumero->text()));
        if (m_vendedor.Existe(TXTNumero->text(), true))
            return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Completes the number when it loses the focus and gives double clicks their shortcuts. Returning
// true marks a double click as handled, so the field does not process it too.
bool FRMVendedores::eventFilter(QObject *objeto, QEvent *evento)
{
    // Leaving through Cancel skips the completion, since the number is about to be discarded.
    if (objeto == TXTNumero && evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus())
        TXTNumero->setText(MantenimientoVendedores::CompletoCodigo(TXTNumero->text()));
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == TXTNumero && TXTNumero->isEnabled()) {
            // Proposes the next code, starting from what is already typed; an empty answer leaves
            // the text alone. This works only while the number can be edited, which it cannot be
            // when modifying or viewing.
            const QString propuesto =
                RutinasDorsel::PropongoProximoCodigo(QStringLiteral("V"), TXTNumero->text());
            if (!propuesto.isEmpty())
                TXTNumero->setText(propuesto);
            return true;
        }
        if (objeto == TXTCobranzas) {
            // Copies the sales percentage to collections, sparing the user from typing the same
            // figure twice.
            TXTCobranzas->setValor(TXTVentas->Valor());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        // Each group takes the value of the one before it: a double click on the third copies the
        // second. The loop starts at 1 because the first group has none before it, so a double
        // click there goes on to the default handling.
        for (int g = 1; g < 9; ++g)
            if (objeto == TXTGrupo[g]) {
                TXTGrupo[g]->setValor(TXTGrupo[g - 1]->Valor());
                RutinasGenerales::PasoSiguienteControl(this);
                return true;
            }
    }
    return QWidget::eventFilter(objeto, evento);
}
