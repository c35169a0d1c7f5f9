/*
 * Edits one requisition item on a form built from a table of named fields. The constructor loads
 * the combos, then CargaInicial copies the item into the controls and closes those its state
 * forbids. While the user works, AlEnter passes Enter to the reader of the field, and the
 * right-click lookups end in the same readers, so typed and chosen codes are treated alike. Acepto
 * recomputes the units, gathers the controls into a copy and checks it; only a copy that passes
 * replaces the caller's item.
 */
#include "FRMArtREQCarga.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ClsProveedo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultasTablas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "LineaImputacion.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasSarvelCuentas.h"
#include "SesionRequerimiento.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "VentanaDocumento.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names given here are the keys by which the rest of the dialog finds its controls, so
// renaming one means changing its lookups too. The quantity mask and the rounding in
// bultosAUnidades both use DecimalCantidades and must stay in step.
std::vector<Campos::Campo> camposItem()
{
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo,
                          bool alLado = false) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .alLado = alLado};
    };
    const auto rotulo = [](const char *nombre) { return Campos::RotuloPropio(nombre, "", true); };
    Campos::Campo bultos = campo("TXTBultos", "&Bultos", Tipo::Numero);
    bultos.mascara = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalBultos);
    Campos::Campo cantidad = campo("TXTCantidad", "Ca&ntidad", Tipo::Numero, true);
    cantidad.mascara = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalCantidades);
    Campos::Campo descripcion = campo("TXTDescripcion", "&Descripción Adicional", Tipo::Texto);
    descripcion.filas = 3;
    return {campo("TXTArticulo", "A&rtículo", Tipo::Texto),
            rotulo("Label1"),
            campo("COMPresentacion", "&Prs.", Tipo::Combo),
            bultos,
            cantidad,
            descripcion,
            campo("TXTFechaVencimiento", "&Fecha de Vencimiento", Tipo::Fecha),
            campo("TXTProveedor", "Pro&veedor", Tipo::Texto),
            rotulo("Label2"),
            campo("COMSector", "&Sector", Tipo::Combo),
            campo("COMComprador", "C&omprador", Tipo::Combo),
            campo("TXTSolicitante", "&Solicitante", Tipo::Texto),
            campo("TXTImputacion", "&Imputación", Tipo::Texto),
            rotulo("LBLImputacion"),
            campo("TXTCCosto", "C&entro de Costo", Tipo::Texto),
            rotulo("LBLCCosto"),
            campo("TXTANegocio", "Area &Negocio", Tipo::Texto),
            rotulo("LBLANegocio"),
            campo("COMBienUso", "Bien de Uso", Tipo::Combo),
            campo("COMQuarlin", "AFE", Tipo::Combo),
            campo("TXTNPI", "&NPI", Tipo::Texto)};
}

// The restricted item keeps all but its description, due date and installation codes.
const char *const kRestringidos[] = {
    "COMPresentacion", "TXTBultos",      "TXTCantidad",   "COMSector", "COMComprador",
    "TXTProveedor",    "TXTSolicitante", "TXTImputacion", "TXTCCosto", "TXTANegocio"};

} // namespace

// The item is held by reference and written by Acepto, so the caller's object must outlive the
// dialog. The combos, m_bloqueos and the article's connection must be ready before CargaInicial,
// which selects rows, applies the locks and reads the article.
FRMArtREQCarga::FRMArtREQCarga(ItemCompra &item, QWidget *padre)
    : QDialog(padre), m_item(item), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMArtREQCarga"));
    setWindowTitle(Requerimientos::kTitulo);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_articulo.setConexionActiva(Gestion());
    m_campos = std::make_unique<Campos::Tabla>(this, camposItem());
    const Campos::Tabla &t = *m_campos;
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(t.Disposicion());
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    for (const char *nombre : {"TXTImputacion", "TXTCCosto", "TXTANegocio"})
        t.Control(QString::fromLatin1(nombre))
            ->setToolTip(QStringLiteral("Haga click derecho para ver las cuentas"));
    QString usuario;
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("RQ"), PerfilUsuario);
    const auto combo = [&t](const char *nombre) {
        return t.Control<ComboMultiColumna>(QString::fromLatin1(nombre));
    };
    RutinasDorsel::CargoComboTablas(*combo("COMPresentacion"), QStringLiteral("01"), 2, 15, {});
    RutinasDorsel::CargoComboSectores(*combo("COMSector"), PerfilUsuario.left(8).trimmed(),
                                      m_item.departamento);
    RutinasDorsel::CargoComboCompradores(*combo("COMComprador"), m_item.articulo);
    const bool gisp = DatosGenerales.NMOD == QLatin1String("GISP");
    // Outside GISP both fields are hidden, but their controls must still exist because tomo reads
    // them on every installation.
    if (gisp)
        RutinasDorsel::CargoComboTablas(*combo("COMBienUso"), QStringLiteral("99"), 9, 20, {});
    else
        for (const char *nombre : {"COMBienUso", "COMQuarlin"})
            m_campos->Oculto(QString::fromLatin1(nombre));
    if (DatosGenerales.NMOD != QLatin1String("ZAPU"))
        m_campos->Oculto(QStringLiteral("TXTNPI"));
    CargaInicial();
    conectoConsultas();
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMArtREQCarga::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    RutinasGenerales::InicializoFormulario(this);
}

// Defined here because the header only forward-declares Campos::Tabla, and the unique_ptr needs
// the complete type to delete it.
FRMArtREQCarga::~FRMArtREQCarga() = default;

void FRMArtREQCarga::conectoConsultas()
{
    const Campos::Tabla &t = *m_campos;
    // The article and the supplier by their lookups; a code chosen is taken as Enter takes it.
    for (const auto &[campo, tipo, forma] :
         {std::tuple{"TXTArticulo", "A", "FRMConsulta"},
          std::tuple{"TXTProveedor", "P", "FRMConsultaProveedores"}}) {
        auto *texto = t.Control<QLineEdit>(QString::fromLatin1(campo));
        // A disabled field ignores the lookup, so a locked article or supplier cannot be replaced
        // with the mouse. The chosen code goes through AlEnter, and the focus moves on only if
        // that accepts it.
        AlClicDerecho(texto, [this, texto, tipo = QString::fromLatin1(tipo),
                              forma = QString::fromLatin1(forma)](Qt::KeyboardModifiers) {
            if (texto->isEnabled() && RutinasPemrin::ConsultoGeneral(*texto, tipo, forma) &&
                AlEnter(texto) != EfectoEnter::Queda)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // A caller that imputes the item to a funds account says so in the first shared text; the
    // account is read as any other once chosen.
    auto *imputacion = t.Control<QLineEdit>(QStringLiteral("TXTImputacion"));
    // The shared text is read at each click, not when the dialog opens, so its value at that
    // moment decides which lookup appears.
    AlClicDerecho(imputacion, [this, imputacion](Qt::KeyboardModifiers) {
        const auto leo = [this] { return LeeImputacion(); };
        if (RutinasGenerales::ParametrosTexto[0].trimmed() == QLatin1String("CTASFONDOS"))
            ConsultasTablas::ConsultoFondos(imputacion, leo);
        else
            ConsultasTablas::ConsultoContable(imputacion, QStringLiteral("CTA"), leo);
    });
    ConsultasTablas::ConConsultaContable(t.Control<QLineEdit>(QStringLiteral("TXTCCosto")),
                                         QStringLiteral("CC"), [this] { return LeeCCosto(); });
    ConsultasTablas::ConConsultaContable(t.Control<QLineEdit>(QStringLiteral("TXTANegocio")),
                                         QStringLiteral("AN"), [this] { return LeeANegocio(); });
    RutinasGenerales::PreparoFecha(*this,
                                   *t.Control<EditFecha>(QStringLiteral("TXTFechaVencimiento")),
                                   CMDCancelar, Dialogos::Icono::Exclamacion);
    RutinasGenerales::CalculadoraConClicDerecho({t.Control(QStringLiteral("TXTCantidad"))});
}

void FRMArtREQCarga::nombre(const char *control, const QString &texto)
{
    m_campos->Control<QLabel>(QString::fromLatin1(control))->setText(texto);
}

// Fills the controls in an order that matters: the codes first, then LeeImputacion, which may
// clear some of them, and the locks after the reads that can open fields.
void FRMArtREQCarga::CargaInicial()
{
    const ItemCompra &i = m_item;
    Campos::Tabla &t = *m_campos;
    const auto pongo = [&t](const char *control, const QVariant &valor) {
        t.setValor(QString::fromLatin1(control), valor);
    };
    pongo("TXTArticulo", i.articulo.trimmed());
    nombre("Label1", i.descripcion);
    const auto elijo = [&t](const char *control, const QString &codigo) {
        auto *c = t.Control<ComboMultiColumna>(QString::fromLatin1(control));
        // An empty code leaves the combo on the row it has, while a code that is not in the list
        // falls back to the first row.
        if (codigo.trimmed().isEmpty())
            return;
        c->setValor(codigo.trimmed());
        if (c->currentIndex() < 0 && c->count() > 0)
            c->setCurrentIndex(0);
    };
    elijo("COMPresentacion", i.presentacion);
    pongo("TXTDescripcion", ControlesItemCompra::SinAFE(i.desAdic.trimmed(), i.afe));
    pongo("TXTBultos", i.bultos);
    pongo("TXTCantidad", i.cantidad);
    pongo("TXTProveedor", i.proveedor);
    nombre("Label2", i.razonSocial);
    pongo("TXTFechaVencimiento", i.vencimiento);
    pongo("TXTSolicitante", i.solicitante);
    elijo("COMSector", i.sector);
    elijo("COMComprador", i.comprador);
    QWidget *cantidad = t.Control(QStringLiteral("TXTCantidad"));
    // The quantity starts closed because it normally comes from the packages. It opens only if the
    // article can be read and its DOBLEMED is "S", the case in which bultosAUnidades leaves the
    // typed quantity alone.
    cantidad->setEnabled(false);
    if (!i.articulo.trimmed().isEmpty()) {
        t.Control(QStringLiteral("TXTArticulo"))->setEnabled(false);
        if (m_articulo.Leer(i.articulo.trimmed(), false))
            cantidad->setEnabled(m_articulo.DOBLEMED() == QLatin1String("S"));
    }
    pongo("TXTImputacion", i.imputacion);
    pongo("TXTCCosto", i.ccostos);
    pongo("TXTANegocio", i.anegocio);
    // The cost centre and area must already be in place, since LeeImputacion empties those the
    // account does not call for. Set afterwards, they would bring back a code the account does not
    // take.
    if (!i.imputacion.trimmed().isEmpty())
        LeeImputacion();
    // This must follow the article read: done before it, a restricted item whose article has
    // DOBLEMED "S" would end with its quantity open.
    if (i.restringido)
        for (const char *control : kRestringidos)
            t.Control(QString::fromLatin1(control))->setEnabled(false);
    if (DatosGenerales.NMOD == QLatin1String("GISP")) {
        elijo("COMBienUso", i.bienUso);
        t.Control<ComboMultiColumna>(QStringLiteral("COMQuarlin"))->setCurrentText(i.afe.trimmed());
    }
    pongo("TXTNPI", i.npi);
    // The fifth character of the options locks the presentation: "NNNNS" closes the combo, while
    // "NNNN" leaves it open because mid(4, 1) is then empty.
    if (m_bloqueos.mid(4, 1) == QLatin1String("S"))
        t.Control(QStringLiteral("COMPresentacion"))->setEnabled(false);
    // The combo must have its row by now, as the factor comes from the chosen presentation.
    // Without this call m_porBulto would stay at 1, and Acepto would turn 3 packages of 12 into 3
    // units instead of 36.
    leoPresentacion();
}

void FRMArtREQCarga::leoPresentacion()
{
    QString nombrePresentacion, funcion;
    RutinasSarvel::LeoPresentacion(m_campos->Valor(QStringLiteral("COMPresentacion")).toString(),
                                   nombrePresentacion, m_porBulto, false, funcion);
    // A factor of zero counts as one unit per package, so 5 packages give 5 units and not 0.
    if (m_porBulto == 0)
        m_porBulto = 1;
}

void FRMArtREQCarga::bultosAUnidades()
{
    if (m_articulo.DOBLEMED() == QLatin1String("S"))
        return;
    m_campos->setValor(QStringLiteral("TXTCantidad"),
                       RutinasGenerales::RedondeoDecimales(
                           m_campos->Valor(QStringLiteral("TXTBultos")).toDouble() * m_porBulto,
                           DatosGenerales.DecimalCantidades));
}

// Leaves m_articulo loaded, which bultosAUnidades later consults for DOBLEMED. An empty, unknown
// or disabled code returns false, which AlEnter turns into Queda.
bool FRMArtREQCarga::LeoArticulo()
{
    Campos::Tabla &t = *m_campos;
    QWidget *campo = t.Control(QStringLiteral("TXTArticulo"));
    QString codigo = t.Valor(QStringLiteral("TXTArticulo")).toString().trimmed();
    if (codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inexistente"), Dialogos::Icono::Critico,
                         windowTitle());
        campo->setFocus();
        return false;
    }
    const bool suld = DatosGenerales.NMOD == QLatin1String("SULD");
    if (!RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true)) {
        // The previous article's name is erased so that it does not stand beside a code that was
        // not found.
        nombre("Label1", {});
        if (suld)
            LineasTexto = {};
        campo->setFocus();
        return false;
    }
    // Installation SULD: the article's extra description lines go with the item.
    if (suld)
        Modificaciones::LeoDescripcionArticulo(codigo);
    t.setValor(QStringLiteral("TXTArticulo"), codigo);
    // Any valid FECINHAB refuses the article; the date is not compared with today, so a future one
    // refuses it too.
    if (m_articulo.FECINHAB().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Articulo Inhabilitado"), Dialogos::Icono::Critico,
                         windowTitle());
        campo->setFocus();
        return false;
    }
    nombre("Label1", m_articulo.DESCRIP().trimmed());
    // The article's supplier is only a default: a code already in the field stays.
    if (t.Valor(QStringLiteral("TXTProveedor")).toString().trimmed().isEmpty())
        t.setValor(QStringLiteral("TXTProveedor"), m_articulo.PROVEEDOR().trimmed());
    auto *presentacion = t.Control<ComboMultiColumna>(QStringLiteral("COMPresentacion"));
    presentacion->setValor(m_articulo.PRESCOMPRA().trimmed());
    if (presentacion->currentIndex() < 0 && presentacion->count() > 0)
        presentacion->setCurrentIndex(0);
    leoPresentacion();
    // Figures entered for another article or presentation no longer apply, so both return to zero.
    // Reading the same article again clears them as well.
    t.setValor(QStringLiteral("TXTBultos"), 0.0);
    t.setValor(QStringLiteral("TXTCantidad"), 0.0);
    t.Control(QStringLiteral("TXTCantidad"))
        ->setEnabled(m_articulo.DOBLEMED() == QLatin1String("S"));
    RutinasDorsel::CargoComboCompradores(
        *t.Control<ComboMultiColumna>(QStringLiteral("COMComprador")), codigo);
    return true;
}

// Checks the account and lets it govern the cost centre and area fields. A refused account returns
// before touching those two, so they keep their values and state.
bool FRMArtREQCarga::LeeImputacion()
{
    Campos::Tabla &t = *m_campos;
    QString cuenta = t.Valor(QStringLiteral("TXTImputacion")).toString();
    const ControlesItemCompra::Cuenta c = ControlesItemCompra::LeoCuenta(cuenta);
    if (!c.valida) {
        nombre("LBLImputacion", {});
        Dialogos::MsgBox(QStringLiteral("No Existe la Cuenta o es No Imputable."),
                         Dialogos::Icono::Informacion, windowTitle());
        t.Control(QStringLiteral("TXTImputacion"))->setFocus();
        return false;
    }
    t.setValor(QStringLiteral("TXTImputacion"), cuenta);
    nombre("LBLImputacion", c.nombre);
    const bool conCuenta = !cuenta.isEmpty();
    for (const auto &[control, rotulo, exige] :
         {std::tuple{"TXTCCosto", "LBLCCosto", c.exigeCentro},
          std::tuple{"TXTANegocio", "LBLANegocio", c.exigeArea}}) {
        // An account that requires a centre but no area opens TXTCCosto and empties TXTANegocio
        // with its label. On a restricted item both stay closed, yet a required code keeps its
        // value, since only codes not required, or left without an account, are cleared.
        const bool abierto = conCuenta && exige && !m_item.restringido;
        t.Control(QString::fromLatin1(control))->setEnabled(abierto);
        if (!conCuenta || !exige) {
            t.setValor(QString::fromLatin1(control), QString());
            nombre(rotulo, {});
        }
    }
    return true;
}

bool FRMArtREQCarga::LeeCCosto()
{
    return leoCodigo("TXTCCosto", "LBLCCosto", RutinasSarvel::LeoCentroCostos);
}

bool FRMArtREQCarga::LeeANegocio()
{
    return leoCodigo("TXTANegocio", "LBLANegocio", RutinasSarvel::LeoAreaNegocio);
}

// A closed field counts as valid without being read, so the user is not held at a field that
// cannot be corrected. The reader receives the code by reference, and the field then shows it as
// the reader left it.
bool FRMArtREQCarga::leoCodigo(const char *control, const char *rotulo,
                               bool (*leo)(QString &, QString &, bool))
{
    const QString nombreControl = QString::fromLatin1(control);
    QWidget *campo = m_campos->Control(nombreControl);
    if (!campo->isEnabled())
        return true;
    QString codigo = m_campos->Valor(nombreControl).toString();
    QString n;
    if (!leo(codigo, n, true)) {
        campo->setFocus();
        return false;
    }
    m_campos->setValor(nombreControl, codigo);
    nombre(rotulo, n);
    return true;
}

// Starts from a copy of m_item so that members with no control here, such as restringido and
// departamento, survive the edit. The article and supplier names come from their labels, so they
// are whatever the last reading left there.
ItemCompra FRMArtREQCarga::tomo() const
{
    const Campos::Tabla &t = *m_campos;
    const auto txt = [&t](const char *n) {
        return t.Valor(QString::fromLatin1(n)).toString().trimmed();
    };
    ItemCompra i = m_item;
    i.articulo = txt("TXTArticulo");
    i.descripcion = t.Control<QLabel>(QStringLiteral("Label1"))->text();
    i.presentacion = txt("COMPresentacion");
    i.desAdic = txt("TXTDescripcion");
    i.bultos = t.Valor(QStringLiteral("TXTBultos")).toDouble();
    i.cantidad = t.Valor(QStringLiteral("TXTCantidad")).toDouble();
    i.vencimiento = t.Valor(QStringLiteral("TXTFechaVencimiento")).toDate();
    i.proveedor = txt("TXTProveedor");
    i.razonSocial = t.Control<QLabel>(QStringLiteral("Label2"))->text();
    i.sector = txt("COMSector");
    i.comprador = txt("COMComprador");
    i.solicitante = txt("TXTSolicitante");
    i.imputacion = txt("TXTImputacion");
    i.ccostos = txt("TXTCCosto");
    i.anegocio = txt("TXTANegocio");
    i.bienUso = txt("COMBienUso");
    i.afe = t.Control<ComboMultiColumna>(QStringLiteral("COMQuarlin"))->currentText().trimmed();
    i.npi = txt("TXTNPI");
    return i;
}

// The units are recomputed first because a package count typed without pressing Enter has not yet
// passed through bultosAUnidades. All checks work on the copy, so a refused or cancelled edit
// leaves the caller's item as it was.
void FRMArtREQCarga::Acepto()
{
    bultosAUnidades();
    ItemCompra i = tomo();
    // The AFE takes part in the check only when three things hold: the installation is GISP, the
    // combo is enabled and the account has concepts.
    const bool conAfe = DatosGenerales.NMOD == QLatin1String("GISP") &&
                        m_campos->Control(QStringLiteral("COMQuarlin"))->isEnabled() &&
                        !LineaImputacion::ConceptosCuenta(i.imputacion).isEmpty();
    // Controlo answers with the name of the control to correct, or with nothing when the item
    // passes. Given a name, the dialog stays open with the focus there.
    if (const std::optional<QString> foco =
            ControlesItemCompra::Controlo(i, conAfe, m_bloqueos, windowTitle())) {
        if (QWidget *w = m_campos->Control(*foco))
            w->setFocus();
        return;
    }
    m_item = i;
    accept();
}

// Runs the reader of the control and holds the focus when it fails. Controls without a branch have
// nothing to read and simply let the focus advance.
EfectoEnter FRMArtREQCarga::AlEnter(QWidget *control)
{
    const Campos::Tabla &t = *m_campos;
    const auto es = [&](const char *n) { return control == t.Control(QString::fromLatin1(n)); };
    // The description has three rows, so Enter is left to the control itself instead of moving the
    // focus.
    if (es("TXTDescripcion"))
        return EfectoEnter::DelControl;
    bool valido = true;
    if (es("TXTArticulo"))
        valido = LeoArticulo();
    else if (es("TXTBultos"))
        bultosAUnidades();
    else if (es("TXTProveedor")) {
        QString codigo = t.Valor(QStringLiteral("TXTProveedor")).toString().trimmed();
        ClsProveedo proveedor;
        proveedor.setConexionActiva(Gestion());
        // The supplier is optional: an empty code is accepted and clears the name. A code that is
        // not found clears it too, but sets valido to false and holds the focus.
        if (codigo.isEmpty())
            nombre("Label2", {});
        else if ((valido = RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, true))) {
            m_campos->setValor(QStringLiteral("TXTProveedor"), codigo);
            nombre("Label2", proveedor.RAZONSOC().trimmed());
        } else
            nombre("Label2", {});
    } else if (es("TXTImputacion"))
        valido = LeeImputacion();
    else if (es("TXTCCosto"))
        valido = LeeCCosto();
    else if (es("TXTANegocio"))
        valido = LeeANegocio();
    return valido ? EfectoEnter::Siguiente : EfectoEnter::Queda;
}
