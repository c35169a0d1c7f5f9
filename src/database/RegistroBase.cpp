#include "RegistroBase.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QLocale>

namespace {

QDateTime fechaHoraDe(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString t = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

} // namespace

RegistroBase::RegistroBase(QString tabla, QString entidad, std::vector<Columna> columnas,
                           std::optional<Sellos> sellos)
    : m_tabla(std::move(tabla)), m_entidad(std::move(entidad)), m_columnas(std::move(columnas)),
      m_sellos(std::move(sellos)), m_valores(m_columnas.size())
{
    Limpiar();
    tomoFoto();
}

RegistroBase::~RegistroBase() = default;

QVariant RegistroBase::porDefecto(int columna) const
{
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return QString();
    case Tipo::Doble:
        return 0.0;
    case Tipo::Simple:
        return 0.0f;
    case Tipo::Fecha:
        return QDate();
    case Tipo::FechaHora:
        return QDateTime();
    }
    return {};
}

QVariant RegistroBase::convertido(int columna, const QVariant &v) const
{
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return v.toString();
    case Tipo::Doble:
        return v.toDouble();
    case Tipo::Simple:
        return v.toFloat();
    case Tipo::Fecha: {
        // Anything that is no date (0, empty, null) is the empty date.
        const QDateTime dt = fechaHoraDe(v);
        return dt.isValid() ? dt.date() : QDate();
    }
    case Tipo::FechaHora:
        return fechaHoraDe(v);
    }
    return {};
}

void RegistroBase::asigno(int columna, const QVariant &v)
{
    m_valores[static_cast<std::size_t>(columna)] = convertido(columna, v);
}

void RegistroBase::Limpiar()
{
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        m_valores[i] = porDefecto(static_cast<int>(i));
}

void RegistroBase::tomoFoto()
{
    m_leidos = m_valores;
    m_enBase = m_valores;
}

int RegistroBase::indiceDe(const QString &nombre) const
{
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        if (m_columnas[i].nombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QVariant RegistroBase::Propiedad(const QString &nombre) const
{
    const int i = indiceDe(nombre);
    if (i >= 0)
        return valor(i);
    m_error = ErrorBaseDatos{
        kPropiedadInexistente, QStringLiteral("La propiedad no existe"), m_tabla, {}, 0, {}, {}};
    return {};
}

bool RegistroBase::setPropiedad(const QString &nombre, const QVariant &v)
{
    const int i = indiceDe(nombre);
    if (i < 0) {
        m_error = ErrorBaseDatos{kPropiedadInexistente,
                                 QStringLiteral("La propiedad no existe"),
                                 m_tabla,
                                 {},
                                 0,
                                 {},
                                 {}};
        return false;
    }
    asigno(i, v);
    return true;
}

QVariant RegistroBase::enlazado(int columna) const
{
    const QVariant v = valor(columna);
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return RutinasBaseDatos::ValorTexto(v.toString());
    case Tipo::Doble:
        return v.toDouble();
    case Tipo::Simple:
        return v.toFloat();
    case Tipo::Fecha:
        return v.toDate();
    case Tipo::FechaHora:
        return v.toDateTime();
    }
    return {};
}

QStringList RegistroBase::clavesEfectivas(const QStringList &ids) const
{
    QStringList claves;
    int k = 0;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        if (!m_columnas[i].clave)
            continue;
        const QString id = ids.value(k++);
        claves << (id.trimmed().isEmpty() ? textoDe(static_cast<int>(i)) : id);
    }
    return claves;
}

QString RegistroBase::condicion(const QStringList &claves, QVariantList &valores) const
{
    QStringList partes;
    int k = 0;
    for (const Columna &c : m_columnas)
        if (c.clave) {
            partes << c.nombre + QStringLiteral(" = ?");
            valores << RutinasBaseDatos::ValorTexto(claves.value(k++));
        }
    return partes.join(QStringLiteral(" AND "));
}

QStringList RegistroBase::claveDe(const std::vector<QVariant> &valores) const
{
    QStringList clave;
    for (std::size_t i = 0; i < m_columnas.size(); ++i)
        if (m_columnas[i].clave)
            clave << valores[i].toString();
    return clave;
}

QString RegistroBase::TextoDeClave(const QStringList &claves) const
{
    return claves.join(QStringLiteral(" - "));
}

void RegistroBase::informo(const QString &titulo, bool fatal)
{
    const ErrorBaseDatos &e = m_conexion->Error();
    QString texto;
    if (!m_conexion->MostrarErrores) {
        texto = QStringLiteral("Error Nº: ") + QString::number(e.Number) + QStringLiteral("\n\n") +
                e.Description + QStringLiteral("\n\n");
        if (!e.Source.isEmpty())
            texto += QStringLiteral("(Origen: ") + e.Source + QStringLiteral(")\n\n");
        Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
    }
    if (!m_conexion->ClaseServidora)
        RutinasBaseDatos::EnvioErrorPorMail(titulo, texto);
    if (fatal)
        RutinasBaseDatos::FinPorErrorFatal();
}

void RegistroBase::informoFilaCambiada(const QString &titulo, const QString &sentencia)
{
    // Reported as a recordset reports it: the connection logs it (and shows its own message
    // when it shows its errors); the user is invited to read the row again, with no mail.
    m_conexion->InformoFilaCambiada(titulo, sentencia);
    if (!m_conexion->MostrarErrores)
        aviso(QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                             "para volver a intentar."),
              titulo);
}

void RegistroBase::aviso(const QString &texto, const QString &titulo) const
{
    if (!m_conexion->ClaseServidora)
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

bool RegistroBase::abro(const QString &sentencia, const QVariantList *valores,
                        const QString &titulo, Recordset &rst)
{
    const bool conFilas =
        valores != nullptr
            ? m_conexion->OpenRecordset(sentencia, *valores, rst, m_conexion->TipoDeCursor,
                                        m_conexion->UbicacionCursor, titulo)
            : m_conexion->OpenRecordset(sentencia, rst, m_conexion->TipoDeCursor,
                                        m_conexion->UbicacionCursor, titulo);
    if (m_conexion->Fallo())
        informo(titulo, true);
    return conFilas && !m_conexion->Fallo();
}

bool RegistroBase::ejecuto(const QString &sentencia, const QString &titulo)
{
    if (m_conexion->Execute(sentencia, titulo))
        return true;
    informo(titulo, false);
    return false;
}

bool RegistroBase::ejecuto(const QString &sentencia, const QVariantList &valores,
                           const QString &titulo, qint32 *afectados)
{
    if (m_conexion->Execute(sentencia, valores, titulo, afectados))
        return true;
    informo(titulo, false);
    return false;
}

bool RegistroBase::LeerPorClave(const QStringList &ids, bool mensajeInexistente,
                                const QString &poClausula)
{
    const QString titulo = QStringLiteral("Leyendo ") + m_entidad;
    const QStringList claves = clavesEfectivas(ids);
    Recordset rst;
    bool hallada = false;
    if (poClausula.trimmed().isEmpty()) {
        QVariantList valores;
        const QString sentencia = QStringLiteral("SELECT * FROM ") + m_tabla +
                                  QStringLiteral(" WHERE ") + condicion(claves, valores);
        hallada = abro(sentencia, &valores, titulo, rst);
    } else {
        hallada = abro(poClausula, nullptr, titulo, rst);
    }
    if (!hallada) {
        if (mensajeInexistente && !m_conexion->Fallo())
            Dialogos::MsgBox(m_entidad + QLatin1Char(' ') + TextoDeClave(claves) +
                                 QStringLiteral(" Inexistente."),
                             Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    Limpiar();
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const Columna &c = m_columnas[i];
        const QVariant leido = rst.Fields(c.nombre);
        // A column the statement did not select, or a NULL number or date, keeps its default.
        if (!leido.isValid() || (leido.isNull() && c.tipo != Tipo::Texto))
            continue;
        if (c.tipo == Tipo::Texto) {
            const QString t = leido.toString();
            m_valores[i] =
                c.conservaBlancosIniciales ? Dialecto::SinBlancosFinales(t) : t.trimmed();
        } else {
            m_valores[i] = convertido(static_cast<int>(i), leido);
        }
    }
    tomoFoto();
    m_enLaBase = true;
    return true;
}

bool RegistroBase::ExistePorClave(const QStringList &ids, bool mensajeExistente)
{
    const QString titulo = QStringLiteral("Leyendo ") + m_entidad;
    const QStringList claves = clavesEfectivas(ids);
    QString primera;
    for (const Columna &c : m_columnas)
        if (c.clave) {
            primera = c.nombre;
            break;
        }
    Recordset rst;
    QVariantList valores;
    const QString sentencia = QStringLiteral("SELECT ") + primera + QStringLiteral(" FROM ") +
                              m_tabla + QStringLiteral(" WHERE ") + condicion(claves, valores);
    const bool existe = abro(sentencia, &valores, titulo, rst);
    if (existe && mensajeExistente)
        Dialogos::MsgBox(m_entidad + QLatin1Char(' ') + TextoDeClave(claves) +
                             QStringLiteral(" Existente."),
                         Dialogos::Icono::Exclamacion, titulo);
    return existe;
}

bool RegistroBase::EliminarPorClave(const QStringList &ids)
{
    const QString titulo = QStringLiteral("Eliminando ") + m_entidad;
    const QStringList claves = clavesEfectivas(ids);
    QVariantList valores;
    const QString sentencia = m_conexion->DeleteFrom + QLatin1Char(' ') + m_tabla +
                              QStringLiteral(" WHERE ") + condicion(claves, valores);
    qint32 afectados = 0;
    if (!ejecuto(sentencia, valores, titulo, &afectados))
        return false;
    const bool laLeida = m_enLaBase && claves == claveDe(m_enBase);
    if (!laLeida)
        return true; // deleting a key that does not exist is no error
    m_enLaBase = false;
    if (afectados > 0)
        return true;
    // The row this instance read is gone: another workstation deleted it, not this one.
    aviso(m_entidad + QLatin1Char(' ') + TextoDeClave(claves) +
              QStringLiteral(" ya no existe: otra terminal lo eliminó."),
          titulo);
    return false;
}

bool RegistroBase::distinto(int columna) const
{
    return distintoDe(columna, m_leidos);
}

bool RegistroBase::distintoDe(int columna, const std::vector<QVariant> &referencia) const
{
    const QVariant &a = m_valores[static_cast<std::size_t>(columna)];
    const QVariant &b = referencia[static_cast<std::size_t>(columna)];
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return a.toString() != b.toString();
    case Tipo::Doble:
        return a.toDouble() != b.toDouble();
    case Tipo::Simple:
        return a.toFloat() != b.toFloat();
    case Tipo::Fecha:
        return a.toDate() != b.toDate();
    case Tipo::FechaHora:
        return a.toDateTime() != b.toDateTime();
    }
    return false;
}

QString RegistroBase::textoAuditoria(int columna, const QVariant &v) const
{
    QLocale regional = QLocale::system();
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (m_columnas[static_cast<std::size_t>(columna)].tipo) {
    case Tipo::Texto:
        return v.toString();
    case Tipo::Doble:
        return regional.toString(v.toDouble(), 'g', 15);
    case Tipo::Simple:
        return regional.toString(static_cast<double>(v.toFloat()), 'g', 7);
    case Tipo::Fecha:
        return regional.toString(v.toDate(), QLocale::ShortFormat);
    case Tipo::FechaHora:
        return regional.toString(v.toDateTime(), QLocale::ShortFormat);
    }
    return {};
}

QString RegistroBase::Diferencias() const
{
    QString texto;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const int c = static_cast<int>(i);
        if (distinto(c))
            texto += QStringLiteral(" ; ") + m_columnas[i].nombre + QStringLiteral(" = ") +
                     textoAuditoria(c, m_leidos[i]) + QStringLiteral(" - ") +
                     textoAuditoria(c, m_valores[i]);
    }
    return texto.mid(3);
}

bool RegistroBase::Grabar(const QString &opcion, const QString &poClausula)
{
    if (!poClausula.trimmed().isEmpty())
        return ejecuto(poClausula, m_entidad);
    if (opcion == QLatin1String("I"))
        return inserto();
    if (opcion == QLatin1String("U"))
        return actualizo();
    return true;
}

bool RegistroBase::inserto()
{
    if (m_sellos) {
        setPropiedad(m_sellos->modificacion, QVariant());
        setPropiedad(m_sellos->usuarioModificacion, QString());
    }
    QStringList nombres;
    QVariantList valores;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const QString &nombre = m_columnas[i].nombre;
        nombres << nombre;
        if (m_sellos && nombre == m_sellos->alta)
            valores << QDateTime::currentDateTime();
        else if (m_sellos && nombre == m_sellos->usuario)
            valores << RutinasBaseDatos::ValorTexto(m_conexion->AppUserLoggin);
        else if (m_sellos &&
                 (nombre == m_sellos->modificacion || nombre == m_sellos->usuarioModificacion))
            valores << QVariant();
        else
            valores << enlazado(static_cast<int>(i));
    }
    const QString sentencia =
        QStringLiteral("INSERT INTO ") + m_tabla + QStringLiteral(" (") +
        nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
        QStringList(nombres.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    if (!ejecuto(sentencia, valores, QStringLiteral("Insertando ") + m_entidad))
        return false;
    tomoFoto();
    m_enLaBase = true;
    return true;
}

bool RegistroBase::actualizo()
{
    const QString titulo = QStringLiteral("Actualizando ") + m_entidad;
    const auto esSello = [&](const QString &nombre) {
        return m_sellos &&
               (nombre == m_sellos->alta || nombre == m_sellos->usuario ||
                nombre == m_sellos->modificacion || nombre == m_sellos->usuarioModificacion);
    };
    QStringList asignaciones;
    QVariantList valores;
    std::vector<int> escritas;
    for (std::size_t i = 0; i < m_columnas.size(); ++i) {
        const Columna &c = m_columnas[i];
        const int col = static_cast<int>(i);
        if (c.clave || esSello(c.nombre) || (!distinto(col) && !distintoDe(col, m_enBase)))
            continue;
        asignaciones << c.nombre + QStringLiteral("=?");
        valores << enlazado(col);
        escritas.push_back(col);
    }
    if (asignaciones.isEmpty())
        return true;
    const QStringList clave = claveDe(m_valores);
    const QStringList leida = claveDe(m_enBase);
    if (!m_enLaBase) {
        aviso(m_entidad + QLatin1Char(' ') + TextoDeClave(clave) +
                  QStringLiteral(": no se leyó antes de modificarlo; la modificación no se graba."),
              titulo);
        return false;
    }
    if (clave != leida) {
        aviso(QStringLiteral("La clave de ") + m_entidad + QLatin1Char(' ') + TextoDeClave(leida) +
                  QStringLiteral(" cambió desde que se leyó (") + TextoDeClave(clave) +
                  QStringLiteral("): la modificación no se graba."),
              titulo);
        return false;
    }
    if (m_sellos) {
        asignaciones << m_sellos->usuarioModificacion + QStringLiteral("=?")
                     << m_sellos->modificacion + QStringLiteral("=?");
        valores << RutinasBaseDatos::ValorTexto(m_conexion->AppUserLoggin)
                << QDateTime::currentDateTime();
    }
    // The row as this instance knows it: its key, and the columns written as they were.
    QStringList condiciones{condicion(leida, valores)};
    for (const int col : escritas) {
        const Columna &c = m_columnas[static_cast<std::size_t>(col)];
        const QVariant &antes = m_enBase[static_cast<std::size_t>(col)];
        switch (c.tipo) {
        case Tipo::Texto:
            // Texts were read trimmed (the record's leading blanks kept), and NULL as empty.
            condiciones << QStringLiteral("COALESCE(%1(%2),'') = ?")
                               .arg(c.conservaBlancosIniciales ? QStringLiteral("RTRIM")
                                                               : QStringLiteral("TRIM"),
                                    c.nombre);
            valores << (c.conservaBlancosIniciales ? Dialecto::SinBlancosFinales(antes.toString())
                                                   : antes.toString().trimmed());
            break;
        case Tipo::Doble:
        case Tipo::Simple:
            condiciones << QStringLiteral("COALESCE(%1,0) = ?").arg(c.nombre);
            valores << (c.tipo == Tipo::Doble ? QVariant(antes.toDouble())
                                              : QVariant(antes.toFloat()));
            break;
        case Tipo::Fecha:
        case Tipo::FechaHora: {
            const bool vacia =
                c.tipo == Tipo::Fecha ? !antes.toDate().isValid() : !antes.toDateTime().isValid();
            if (vacia) {
                condiciones << c.nombre + QStringLiteral(" IS NULL");
            } else {
                condiciones << c.nombre + QStringLiteral(" = ?");
                valores << antes;
            }
            break;
        }
        }
    }
    const QString sentencia = QStringLiteral("UPDATE ") + m_tabla + QStringLiteral(" SET ") +
                              asignaciones.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") +
                              condiciones.join(QStringLiteral(" AND "));
    qint32 afectados = 0;
    if (!ejecuto(sentencia, valores, titulo, &afectados))
        return false;
    if (afectados == 0) {
        informoFilaCambiada(titulo, sentencia);
        return false;
    }
    for (const int col : escritas)
        m_enBase[static_cast<std::size_t>(col)] = m_valores[static_cast<std::size_t>(col)];
    return true;
}
