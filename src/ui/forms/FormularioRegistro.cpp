/*
 * Runs a record window over three parts: the field table, the record object and the functions in
 * Acceso. Reading goes from the key through Leo into the record and then the fields; saving goes
 * from the fields through their checks into the record and then the database. The mode ties them
 * together: it decides which fields are open, which buttons are enabled and whether a save inserts
 * or updates. Each path changes the mode only after its database work has succeeded.
 */
#include "FormularioRegistro.h"

#include "Dialogos.h"
#include "RegistroBase.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QPushButton *boton(QWidget *ventana, const char *nombre, const QString &texto,
                   const QString &ayuda = {})
{
    auto *b = new QPushButton(texto, ventana);
    b->setObjectName(QLatin1String(nombre));
    b->setToolTip(ayuda);
    // Enter belongs to the fields (their checks), never to a default button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The window opens on whatever the record object holds, in the mode for a new record, so the first
// save inserts unless Leo or setModo comes before it.
FormularioRegistro::FormularioRegistro(const QString &titulo, std::vector<Campos::Campo> campos,
                                       Acceso acceso, QWidget *parent)
    : QWidget(parent), m_campos(this, std::move(campos)), m_acceso(std::move(acceso)),
      m_aceptar(boton(this, "CMDAceptar", QStringLiteral("&Aceptar"))),
      m_cancelar(boton(this, "CMDCancelar", QStringLiteral("&Cancelar"))),
      m_eliminar(boton(this, "CMDEliminar", QStringLiteral("&Eliminar"))),
      m_movimientos{boton(this, "CMDPrimero", QStringLiteral("|<"), QStringLiteral("Primero")),
                    boton(this, "CMDAnterior", QStringLiteral("<"), QStringLiteral("Anterior")),
                    boton(this, "CMDSiguiente", QStringLiteral(">"), QStringLiteral("Siguiente")),
                    boton(this, "CMDUltimo", QStringLiteral(">|"), QStringLiteral("Último"))}
{
    setWindowTitle(titulo);
    m_botones = new QHBoxLayout;
    for (QPushButton *b : m_movimientos)
        m_botones->addWidget(b);
    m_botones->addStretch();
    for (QPushButton *b : {m_aceptar, m_cancelar, m_eliminar})
        m_botones->addWidget(b);
    auto *pagina = new QWidget;
    auto *columna = new QVBoxLayout(pagina);
    columna->setContentsMargins({});
    columna->addLayout(m_campos.Disposicion());
    columna->addStretch();
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Campos::Desplazable(pagina), 1);
    todo->addLayout(m_botones);

    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelo(); });
    connect(m_eliminar, &QPushButton::clicked, this, [this] { Elimino(); });
    // The same order as the buttons in m_movimientos and the values of Movimiento; Boton uses the
    // enum value as the index, so the three must change together.
    const Movimiento movimientos[] = {Movimiento::Primero, Movimiento::Anterior,
                                      Movimiento::Siguiente, Movimiento::Ultimo};
    for (int i = 0; i < 4; ++i)
        connect(m_movimientos[i], &QPushButton::clicked, this,
                [this, m = movimientos[i]] { Muevo(m); });
    // The table must give at least one control in the tab order, because constLast needs a list
    // that is not empty.
    QWidget::setTabOrder(m_campos.OrdenDeTabulacion().constLast(), m_aceptar);
    MuestroRegistro();
    setModo(Campos::Nuevo);
}

void FormularioRegistro::setModo(Campos::Modo modo)
{
    // The mode is stored first because actualizoBotones reads it.
    m_modo = modo;
    m_campos.Habilito(modo);
    actualizoBotones();
}

QPushButton *FormularioRegistro::AgregoBoton(const QString &nombre, const QString &texto)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    // Each new button goes directly before Aceptar, so several of them stand in the order in which
    // they were added.
    m_botones->insertWidget(m_botones->indexOf(m_aceptar), b);
    return b;
}

QPushButton *FormularioRegistro::Boton(Movimiento movimiento) const
{
    return m_movimientos[static_cast<int>(movimiento)];
}

void FormularioRegistro::MuestroRegistro()
{
    if (m_acceso.registro != nullptr)
        m_campos.Muestro(*m_acceso.registro);
}

void FormularioRegistro::TomoRegistro()
{
    if (m_acceso.registro != nullptr)
        m_campos.Tomo(*m_acceso.registro);
}

bool FormularioRegistro::Leo(const QStringList &clave)
{
    // The mode changes only after a successful read; from then on Acepto updates and Elimino is
    // allowed.
    if (!m_acceso.leer || !m_acceso.leer(clave))
        return false;
    MuestroRegistro();
    setModo(Campos::Cambio);
    return true;
}

bool FormularioRegistro::Acepto()
{
    if (m_modo == Campos::Consulta || m_acceso.registro == nullptr ||
        m_acceso.registro->ConexionActiva() == nullptr)
        return false;
    // ControloRegistro runs only when no field has failed, and before TomoRegistro: an override
    // sees the new values in the controls, while the record object still holds the earlier ones.
    if (m_campos.Controlo() != nullptr || !ControloRegistro())
        return false;
    TomoRegistro();
    Transaccion transaccion(*m_acceso.registro->ConexionActiva());
    // The chain stops at the first step that fails, so the rows are written only after the record
    // and the commit comes last. On failure the mode is unchanged, so a new record is tried again
    // with "I"; the record object keeps the values taken from the fields.
    if (!transaccion.Iniciada() ||
        !m_acceso.registro->Grabar(Nuevo() ? QStringLiteral("I") : QStringLiteral("U")) ||
        (m_acceso.grabarRenglones && !m_acceso.grabarRenglones()) || !transaccion.commit())
        return false;
    // The mode is changed before the signal, so a slot on Grabado already finds Nuevo() false, and
    // a second Acepto updates the row instead of inserting it twice.
    setModo(Campos::Cambio);
    Q_EMIT Grabado();
    return true;
}

void FormularioRegistro::Cancelo()
{
    if (m_acceso.registro != nullptr)
        m_acceso.registro->Limpiar();
    MuestroRegistro();
    setModo(Campos::Nuevo);
    if (const QList<QWidget *> orden = m_campos.OrdenDeTabulacion(); !orden.isEmpty())
        orden.constFirst()->setFocus(Qt::OtherFocusReason);
}

bool FormularioRegistro::Elimino()
{
    if (Nuevo() || !m_acceso.eliminar || m_acceso.registro == nullptr ||
        m_acceso.registro->ConexionActiva() == nullptr)
        return false;
    // Any answer but Si leaves the record and the window as they are.
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el registro ?"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    Transaccion transaccion(*m_acceso.registro->ConexionActiva());
    if (!transaccion.Iniciada() || !m_acceso.eliminar() || !transaccion.commit())
        return false;
    // Only after the commit is the window emptied, so a refused deletion still shows the record.
    Cancelo();
    Q_EMIT Eliminado();
    return true;
}

bool FormularioRegistro::Muevo(Movimiento movimiento)
{
    if (m_acceso.registro == nullptr || m_acceso.clave.isEmpty() || m_acceso.tabla.isEmpty())
        return false;
    clsConexion &cn = *m_acceso.registro->ConexionActiva();
    // Going back and going to the last record both read the keys in descending order, so in every
    // case the row wanted is the first of the result.
    const bool haciaAtras = movimiento == Movimiento::Anterior || movimiento == Movimiento::Ultimo;
    QStringList actual;
    // The starting key comes from the record object, not from the fields, so a key typed but not
    // yet taken does not move the starting point.
    for (const QString &columna : m_acceso.clave)
        actual.append(m_acceso.registro->Propiedad(columna).toString());
    // With a new record there is no key to start from: Siguiente then gives the first record and
    // Anterior the last.
    const bool desdeActual =
        (movimiento == Movimiento::Anterior || movimiento == Movimiento::Siguiente) && !Nuevo();
    // The keys after (or before) the one shown: the first columns equal and the next one beyond.
    QStringList alternativas;
    QVariantList valores;
    // One alternative is built for each key column. For a key A, B at 1, 2 going forward, the
    // conditions are (A > ?) OR (A = ? AND B > ?) with the values 1, 1, 2. The values are appended
    // in the same order as their question marks and must stay so.
    if (desdeActual)
        for (qsizetype i = 0; i < m_acceso.clave.size(); ++i) {
            QStringList partes;
            for (qsizetype j = 0; j < i; ++j) {
                partes.append(m_acceso.clave.at(j) + QStringLiteral(" = ?"));
                valores.append(actual.at(j));
            }
            partes.append(m_acceso.clave.at(i) +
                          (haciaAtras ? QStringLiteral(" < ?") : QStringLiteral(" > ?")));
            valores.append(actual.at(i));
            alternativas.append(QLatin1Char('(') + partes.join(QStringLiteral(" AND ")) +
                                QLatin1Char(')'));
        }
    QStringList orden;
    // Every column takes the same direction; with a mixed order the first row would not be the
    // neighbour of the current key.
    for (const QString &columna : m_acceso.clave)
        orden.append(columna + (haciaAtras ? QStringLiteral(" DESC") : QString()));
    QString sentencia = QStringLiteral("SELECT ") + m_acceso.clave.join(QLatin1Char(',')) +
                        QStringLiteral(" FROM ") + m_acceso.tabla;
    if (!alternativas.isEmpty())
        sentencia += QStringLiteral(" WHERE ") + alternativas.join(QStringLiteral(" OR "));
    sentencia += QStringLiteral(" ORDER BY ") + orden.join(QLatin1Char(','));
    Recordset rst;
    // No row means the end of the table was reached or the table is empty; the window keeps the
    // record it shows.
    if (RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn) == 0)
        return false;
    QStringList clave;
    // The SELECT lists the key columns in the order of m_acceso.clave, so position i is key column
    // i, as Leo expects.
    for (int i = 0; i < m_acceso.clave.size(); ++i)
        clave.append(rst.Fields(i).toString());
    return Leo(clave);
}

EfectoEnter FormularioRegistro::AlEnter(QWidget *control)
{
    // A field that fails its check keeps the focus; the buttons are pressed by Space.
    return m_campos.AlEnter(control);
}

void FormularioRegistro::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_preparado)
        return;
    // A window is shown again after each hiding, but its preparation must run once; the flag is
    // set before the work starts.
    m_preparado = true;
    Campos::AjustoAPantalla(*this);
    RutinasGenerales::InicializoFormulario(this);
}

void FormularioRegistro::actualizoBotones()
{
    m_aceptar->setEnabled(m_modo != Campos::Consulta);
    // A window that gives no eliminar function never has this button enabled.
    m_eliminar->setEnabled(!Nuevo() && static_cast<bool>(m_acceso.eliminar));
}
