#pragma once

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QString>

#include <gtest/gtest.h>

// While it lives, the database of a company that audits refuses every new audit row of the menu
// and operation given, as a database that refuses the insert does: a row of them is written
// first, and from its sequence on a unique index of both columns holds (the rows before it,
// whatever they repeat, stay out of the index). Gone with it, the index and that row.
class AuditoriaQueRechaza final
{
public:
    AuditoriaQueRechaza(clsConexion &cn, const QString &menu, const QString &operacion)
        : m_cn(cn), m_menu(menu), m_operacion(operacion)
    {
        RutinasSarvel::GraboAuditoria(menu, operacion, kClave, {}, QStringLiteral("PRUEBA"));
        const qint64 desde = CuentaDe(m_cn, QStringLiteral("SELECT MAX(SECUENCIA) FROM AUDITA"));
        EXPECT_GT(desde, 0) << "the company audits";
        EXPECT_TRUE(RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("CREATE UNIQUE INDEX AUDITA_RECHAZA ON AUDITA (MENU, OPERACION) WHERE "
                           "SECUENCIA >= %1")
                .arg(desde),
            m_cn, QStringLiteral("Auditoria que rechaza")));
    }
    ~AuditoriaQueRechaza()
    {
        RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DROP INDEX AUDITA_RECHAZA"), m_cn,
                                           QStringLiteral("Auditoria que rechaza"));
        RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("DELETE FROM AUDITA WHERE CLAVE = ? AND MENU = ? AND OPERACION = ?"),
            {kClave, m_menu, m_operacion}, m_cn, QStringLiteral("Auditoria que rechaza"));
    }
    AuditoriaQueRechaza(const AuditoriaQueRechaza &) = delete;
    AuditoriaQueRechaza &operator=(const AuditoriaQueRechaza &) = delete;

    // The key of the row that stands in the way, which a test leaves out of what it counts.
    static inline const QString kClave = QStringLiteral("rechaza");

private:
    clsConexion &m_cn;
    QString m_menu, m_operacion;
};
